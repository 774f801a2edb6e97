#pragma once
// The clipboard's text, written by the window and the sample's menu alike.

#include <windows.h>

#include <string>

// The clipboard's content replaced by a text (UTF-8) in both of its text
// forms, Unicode and the ANSI code page's; a clipboard another program holds
// open takes nothing.
void PutClipboardText(HWND owner, const std::string& text);
