#pragma once
// What --print writes and --color reads, without a toolkit: the format names,
// the printed texts, the start colour and the version line, for every
// program's command line.

#include "model/ColorTypes.h"
#include "platform/core/Color.h"

#include <optional>
#include <string>
#include <string_view>

enum class TPrintFormat { None, Code, Hash, Rgb, Hsl, Oklch, Name };

// The FORMAT of --print=FORMAT.
std::optional<TPrintFormat> PrintFormatNamed(std::string_view name);
// The colour as --print writes it, without the line end; the code in lower
// case when the code field shows it so.
std::string PrintedColorText(TPrintFormat format, const TRGBValue& rgb, bool lowerCase);
// The start colour of --color: any colour text ColorText.h reads (UTF-8).
std::optional<TColor> StartColorNamed(std::string_view text);

// "Tintora 2.21".
std::string VersionLine();
