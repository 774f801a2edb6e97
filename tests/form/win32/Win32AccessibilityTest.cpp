// What a screen reader is told of the Windows program's window, read as a
// reader reads it: each control's client object (AccessibleObjectFromWindow)
// gives the name, value, description and role the Linux window gives over
// AT-SPI, in the user's language; an announcement raises the events of a
// live region, caught by an in-context event hook.

#include "form/win32/Win32MainWindow.h"

#include "form/win32/Win32Accessibility.h"
#include "form/win32/Win32Text.h"
#include "platform/win32/TranslationTable.h"
#include "settings/SettingsFile.h"

#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct Accessible {
    std::string Name, Value, Description;
    LONG Role = 0;
};

std::string Take(BSTR text) {
    std::string taken = text ? Narrow(text) : std::string();
    SysFreeString(text);
    return taken;
}

// What the control's client object says of the control itself.
Accessible Read(HWND control) {
    Accessible read;
    IAccessible* object = nullptr;
    EXPECT_EQ(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&object)),
              S_OK);
    if (!object) return read;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (object->get_accName(self, &text) == S_OK) read.Name = Take(text);
    text = nullptr;
    if (object->get_accValue(self, &text) == S_OK) read.Value = Take(text);
    text = nullptr;
    if (object->get_accDescription(self, &text) == S_OK) read.Description = Take(text);
    VARIANT role;
    VariantInit(&role);
    if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) read.Role = role.lVal;
    VariantClear(&role);
    object->Release();
    return read;
}

// The events an announcement raises, as an in-context hook sees them (it
// runs inside NotifyWinEvent, so nothing needs to be waited for).
struct WinEvent {
    DWORD Event;
    HWND Window;
    LONG Object;
};
std::vector<WinEvent> gEvents;

void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
    gEvents.push_back({event, window, object});
}

class Win32AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        do folder = temp / ("tintora-win32-a11y-" + std::to_string(random()));
        while (!std::filesystem::create_directory(folder));
        OverrideSettingsPath((folder / kSettingsFileName).string());
        THSVWin32Window::ShowErrorBox = [](HWND, const std::string& text) { ADD_FAILURE() << text; };
        TWin32MainWindow::EndSession = [] {};
        gEvents.clear();
    }
    void TearDown() override {
        if (hook) UnhookWinEvent(hook);
        TWin32Announcement::RaiseNotification = systemNotification;
        main.reset();
        SetTranslationLanguage("");
        OverrideSettingsPath("");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // The window made as the program makes it, the text colour `text` on a
    // white background.
    void Open(const char* language, TColor text) {
        SetTranslationLanguage(language);
        main = std::make_unique<TWin32MainWindow>();
        main->Create();
        main->Show(false);
        TSampleBehaviour& sample = main->SampleMenu().Behaviour();
        sample.Run(TSampleCommand::EditBackground);
        sample.ApplyColor(RGBToColor(255, 255, 255));
        sample.Run(TSampleCommand::EditText);
        sample.ApplyColor(text);
    }
    void ShowRGBPage() {
        TabCtrl_SetCurSel(C("MainPage"), 1);
        NMHDR notice{C("MainPage"), 0, static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageW(main->Window().Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
    }
    void Hook() {
        hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, GetModuleHandleW(nullptr),
                               RecordEvent, GetCurrentProcessId(), 0, WINEVENT_INCONTEXT);
        ASSERT_NE(hook, nullptr);
    }
    bool Raised(DWORD event, HWND window) const {
        for (const WinEvent& e : gEvents)
            if (e.Event == event && e.Window == window && e.Object == OBJID_CLIENT) return true;
        return false;
    }
    HWND C(const char* name) const { return main->Window().Control(name); }

    std::filesystem::path folder;
    std::unique_ptr<TWin32MainWindow> main;
    HWINEVENTHOOK hook = nullptr;
    const std::function<bool(HWND, const std::wstring&)> systemNotification = TWin32Announcement::RaiseNotification;
};

// ---- Every control as the Linux window names and reads it.

struct ControlCase {
    const char* Language;
    const char* Control;
    const char* Name;
    const char* Value;  // the sliders in their unit, the fields as written
    LONG Role;          // 0: not checked
};

// #3366CC is hue 220°, saturation 75 %, value 80 %, red 51 (hexadecimal 33).
const ControlCase kControlCases[] = {
    {"en", "Track_H", "Hue", "220 degrees", ROLE_SYSTEM_SLIDER},
    {"en", "Scroll_S", "Saturation", "75 %", ROLE_SYSTEM_SLIDER},
    {"en", "Scroll_V", "Value", "80 %", ROLE_SYSTEM_SLIDER},
    {"en", "MaskH", "Hue", "220", ROLE_SYSTEM_TEXT},
    {"en", "MaskS", "Saturation", "75", ROLE_SYSTEM_TEXT},
    {"en", "MaskV", "Value", "80", ROLE_SYSTEM_TEXT},
    {"en", "MaskRGB", "Colour code", "3366CC", ROLE_SYSTEM_TEXT},
    {"en", "Label4", "degrees", "", 0},
    {"en", "Scroll_R", "Red", "51", ROLE_SYSTEM_SLIDER},
    {"en", "MaskR", "Red", "33", ROLE_SYSTEM_TEXT},
    {"en", "BackColor", "Sample: text colour on background colour", "", 0},
    {"en", "Edit_URL", "Web page", "", 0},
    {"de", "Track_H", "Farbton", "220 Grad", ROLE_SYSTEM_SLIDER},
    {"de", "Scroll_S", "S\xC3\xA4ttigung", "75 %", ROLE_SYSTEM_SLIDER},
    {"de", "Scroll_V", "Hellwert", "80 %", ROLE_SYSTEM_SLIDER},
    {"de", "MaskRGB", "Farbcode", "3366CC", ROLE_SYSTEM_TEXT},
    {"de", "Label4", "Grad", "", 0},
    {"de", "Scroll_R", "Rot", "51", ROLE_SYSTEM_SLIDER},
    {"de", "BackColor", "Muster: Textfarbe auf Hintergrundfarbe", "", 0},
};

class Win32AccessibleControlTest : public Win32AccessibilityTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(Win32AccessibleControlTest, ControlIsNamedAndReadAsOnLinux) {
    const ControlCase& c = GetParam();
    Open(c.Language, RGBToColor(0x33, 0x66, 0xCC));
    // The RGB page's controls take the colour when it is shown.
    ShowRGBPage();
    const Accessible read = Read(C(c.Control));
    EXPECT_EQ(read.Name, c.Name);
    if (*c.Value) {
        EXPECT_EQ(read.Value, c.Value);
    }
    if (c.Role) {
        EXPECT_EQ(read.Role, c.Role);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32AccessibleControlTest, ::testing::ValuesIn(kControlCases),
                         [](const auto& info) { return std::string(info.param.Language) + info.param.Control; });

// ---- A slider's new value is told to a listening reader.

enum class Move { Page, EndKey, Model };

struct ValueChangeCase {
    const char* Control;
    Move How;  // its page step, the track bar's own End key, or a colour applied
    const char* Value;
};

// From #3366CC: saturation 150 half percents and a page of 20; the end of
// the hue's circle; white's value is 100 %.
const ValueChangeCase kValueChangeCases[] = {
    {"Scroll_S", Move::Page, "85 %"},
    {"Track_H", Move::EndKey, "360 degrees"},
    {"Scroll_V", Move::Model, "100 %"},
};

class Win32ValueChangeTest : public Win32AccessibilityTest, public ::testing::WithParamInterface<ValueChangeCase> {};

TEST_P(Win32ValueChangeTest, NewValueRaisesTheEventAndReads) {
    const ValueChangeCase& c = GetParam();
    Open("en", RGBToColor(0x33, 0x66, 0xCC));
    Hook();
    HWND slider = C(c.Control);
    switch (c.How) {
        case Move::Page:
            SendMessageW(GetParent(slider), WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), reinterpret_cast<LPARAM>(slider));
            break;
        case Move::EndKey:
            SetFocus(slider);
            SendMessageW(slider, WM_KEYDOWN, VK_END, 0);
            break;
        case Move::Model: main->SampleMenu().Behaviour().ApplyColor(RGBToColor(255, 255, 255)); break;
    }
    EXPECT_TRUE(Raised(EVENT_OBJECT_VALUECHANGE, slider));
    EXPECT_EQ(Read(slider).Value, c.Value);
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32ValueChangeTest, ::testing::ValuesIn(kValueChangeCases),
                         [](const auto& info) { return std::string(info.param.Control); });

// ---- The sample's description, on the panel and on its caption.

struct DescriptionCase {
    const char* Language;
    const char* Start;  // what the description starts with
};

// #3366CC on white: relative luminances 0.14566 and 1, (1 + 0.05) / (0.14566
// + 0.05) = 5.366 by WCAG 2's formula (shown cut to hundredths, never
// rounded up past a level), which passes AA, AA large and AAA large.
const DescriptionCase kDescriptionCases[] = {
    {"en", "Text colour 3366CC on background colour FFFFFF. Contrast 5.36:1 (AA, AA large, AAA large)"},
    {"de", "Textfarbe 3366CC auf Hintergrundfarbe FFFFFF. Kontrast "},
};

class Win32SampleDescriptionTest : public Win32AccessibilityTest,
                                   public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(Win32SampleDescriptionTest, PanelAndCaptionDescribeTheSample) {
    Open(GetParam().Language, RGBToColor(0x33, 0x66, 0xCC));
    for (const char* control : {"BackColor", "TextColor"}) {
        const std::string description = Read(C(control)).Description;
        EXPECT_EQ(description.rfind(GetParam().Start, 0), 0u) << control << ": " << description;
    }
}

// The description the sample has before the window shows stays with the
// names the controls are given when it has painted.
TEST_F(Win32AccessibilityTest, TheSampleIsDescribedAndNamedFromTheFirstPaint) {
    main = std::make_unique<TWin32MainWindow>();
    main->Create();
    main->Show(false);
    const Accessible panel = Read(C("BackColor"));
    EXPECT_EQ(panel.Name, "Sample: text colour on background colour");
    EXPECT_EQ(panel.Description.rfind("Text colour 000000 on background colour FFFFFF. Contrast 21.00:1", 0), 0u)
        << panel.Description;
    EXPECT_EQ(Read(C("TextColor")).Description, panel.Description);
}

INSTANTIATE_TEST_SUITE_P(Languages, Win32SampleDescriptionTest, ::testing::ValuesIn(kDescriptionCases),
                         [](const auto& info) { return std::string(info.param.Language); });

// ---- Announcements.

struct AnnounceCase {
    const char* Language;
    const wchar_t* Pasted;
    const char* Announced;
};

const AnnounceCase kAnnounceCases[] = {
    {"en", L"#C87D7D", "Colour #C87D7D"},
    {"de", L"#3366cc", "Farbe #3366CC"},
};

class Win32AnnounceTest : public Win32AccessibilityTest, public ::testing::WithParamInterface<AnnounceCase> {
protected:
    void Paste(const wchar_t* text) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        const std::size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), text, bytes);
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
        main->SampleMenu().Behaviour().PasteColor();
    }
};

// Without UI Automation's notification (Wine 8 has none), the live region
// takes the sentence and says so.
TEST_P(Win32AnnounceTest, PasteIsAnnouncedByTheLiveRegion) {
    const AnnounceCase& c = GetParam();
    Open(c.Language, RGBToColor(0, 0, 0));
    TWin32Announcement::RaiseNotification = [](HWND, const std::wstring&) { return false; };
    Hook();
    Paste(c.Pasted);
    HWND region = main->SampleMenu().LiveRegion();
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(Raised(EVENT_OBJECT_LIVEREGIONCHANGED, region));
    EXPECT_TRUE(Raised(EVENT_OBJECT_NAMECHANGE, region));
    EXPECT_EQ(Read(region).Name, c.Announced);
}

// Where the system raises the notification, the live region stays silent.
TEST_P(Win32AnnounceTest, NotificationTakesThePlaceOfTheLiveRegion) {
    const AnnounceCase& c = GetParam();
    Open(c.Language, RGBToColor(0, 0, 0));
    std::vector<std::string> notified;
    TWin32Announcement::RaiseNotification = [&](HWND window, const std::wstring& text) {
        EXPECT_EQ(window, main->Window().Handle());
        notified.push_back(Narrow(text));
        return true;
    };
    Hook();
    Paste(c.Pasted);
    EXPECT_EQ(notified, std::vector<std::string>{c.Announced});
    EXPECT_FALSE(Raised(EVENT_OBJECT_LIVEREGIONCHANGED, main->SampleMenu().LiveRegion()));
}

INSTANTIATE_TEST_SUITE_P(Languages, Win32AnnounceTest, ::testing::ValuesIn(kAnnounceCases),
                         [](const auto& info) { return std::string(info.param.Language); });

// ---- A slider's value text, in each language and with either separator.

struct ValueTextCase {
    const char* Language;
    TValueUnit Unit;
    int Position;
    const char* Separator;
    const char* Text;
};

const ValueTextCase kValueTextCases[] = {
    {"en", TValueUnit::Degrees, 220, ".", "220 degrees"},
    {"en", TValueUnit::Degrees, 1, ".", "1 degree"},
    {"en", TValueUnit::Degrees, 0, ".", "0 degrees"},
    {"de", TValueUnit::Degrees, 0, ",", "0 Grad"},
    {"ja", TValueUnit::Degrees, 0, ".", "0 \xE5\xBA\xA6"},
    {"en", TValueUnit::HalfPercent, 75, ".", "37.5 %"},
    {"de", TValueUnit::HalfPercent, 75, ",", "37,5 %"},
    {"en", TValueUnit::HalfPercent, 200, ".", "100 %"},
    {"en", TValueUnit::Number, 51, ".", "51"},
};

TEST(Win32AccessibleValueText, SliderPositionsReadInTheirUnit) {
    for (const ValueTextCase& c : kValueTextCases) {
        SetTranslationLanguage(c.Language);
        EXPECT_EQ(AccessibleValueText(c.Unit, c.Position, c.Separator), c.Text) << c.Language << " " << c.Position;
    }
    SetTranslationLanguage("");
}

}  // namespace
