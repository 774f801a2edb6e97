# Writes a C++ file that holds a file's bytes as an array.
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DNAME=<array> -P EmbedFile.cmake
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(LENGTH "${bytes}" length)
math(EXPR size "${length} / 5")
file(WRITE "${OUTPUT}" "#include <cstddef>\nextern const unsigned char ${NAME}[] = {${bytes}};\n"
  "extern const std::size_t ${NAME}Size = ${size};\n")
