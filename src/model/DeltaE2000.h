#pragma once
// The CIEDE2000 colour difference (CIE 142-2001), computed as Sharma, Wu and
// Dalal (2005) set it out, with kL = kC = kH = 1.

#include "model/CIELab.h"

double DeltaE2000(const TLab& one, const TLab& two);
