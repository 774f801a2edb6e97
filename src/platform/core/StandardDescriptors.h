#pragma once
// Standard input, output and error kept open. A program started with one of
// them closed (a desktop launcher, "prog >&-") would hand that number to the
// next file it opens, such as the display connection, and then print into it.

// Opens the null device (/dev/null, on Windows NUL) on each of the
// descriptors 0, 1 and 2 that is closed; on Windows, on each of the C
// runtime's numbers 0, 1 and 2 with no handle behind it. False when one could
// not be opened; the others are then as they were.
bool OpenClosedStandardDescriptors();
