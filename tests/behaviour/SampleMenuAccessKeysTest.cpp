// The access keys of the sample's menu in every language carried: each item
// a user chooses has exactly one, a Latin letter after an '&', and no two
// items of a menu share one. The languages' texts are read from
// translations/*.ts as they are committed.

#include "FakeSampleMenuView.h"

#include "form/SampleBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace behaviourtest;
using TKind = TSampleMenuItem::TKind;

namespace {

std::string Unescaped(std::string_view text) {
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : kEntities)
            if (text.substr(i, entity.size()) == entity) {
                out += c;
                i += entity.size();
                replaced = true;
                break;
            }
        if (!replaced) out += text[i++];
    }
    return out;
}

// The text between `open` and `close` from `at` on, which moves past it;
// nullopt when there is none.
std::optional<std::string_view> Between(std::string_view text, std::string_view open, std::string_view close,
                                        std::size_t& at) {
    const std::size_t start = text.find(open, at);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find(close, start + open.size());
    if (end == std::string_view::npos) return std::nullopt;
    at = end + close.size();
    return text.substr(start + open.size(), end - start - open.size());
}

// The finished translations of the .ts file, by context and source text.
std::map<std::pair<std::string, std::string>, std::string> ReadTranslations(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::map<std::pair<std::string, std::string>, std::string> translations;
    std::size_t at = 0;
    while (const auto context = Between(file, "<context>", "</context>", at)) {
        std::size_t in_context = 0;
        const std::string name = Unescaped(Between(*context, "<name>", "</name>", in_context).value_or(""));
        while (const auto message = Between(*context, "<message>", "</message>", in_context)) {
            std::size_t in_message = 0;
            const auto source = Between(*message, "<source>", "</source>", in_message);
            const auto translation = Between(*message, "<translation>", "</translation>", in_message);
            if (source && translation && !translation->empty())
                translations[{name, Unescaped(*source)}] = Unescaped(*translation);
        }
    }
    return translations;
}

// The letter after the one '&' of an item's text (upper case), or a
// failure that says what is wrong.
char AccessKey(const std::string& text) {
    std::size_t count = 0, at = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '&') {
            ++count;
            at = i;
        }
    EXPECT_EQ(count, 1u) << text;
    const char key = at + 1 < text.size() ? text[at + 1] : '\0';
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(key))) << text;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
}

// Checks one menu and its submenus; the recent colours' codes are values,
// not commands, and go by the arrows.
void ExpectOneKeyEach(const std::vector<TSampleMenuItem>& items) {
    std::set<char> keys;
    for (const TSampleMenuItem& item : items) {
        if (item.Kind == TKind::Separator || item.Kind == TKind::Line) continue;
        if (item.Command == TSampleCommand::RecentColor) continue;
        SCOPED_TRACE(item.Text);
        EXPECT_TRUE(keys.insert(AccessKey(item.Text)).second) << "shared access key in " << item.Text;
        if (item.Kind == TKind::Submenu) ExpectOneKeyEach(item.Items);
    }
}

class SampleMenuAccessKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleMenuAccessKeys, OnePerItemUniqueInItsMenu) {
    TFakeSampleMenuView view;
    view.Translations = ReadTranslations(std::string(TINTORA_TRANSLATIONS_DIR) + "/tintora_" + GetParam() + ".ts");
    // Every item the behaviour shows must have its translation here, or the
    // check would look at the English texts.
    if (std::string_view(GetParam()) != "en") {
        EXPECT_GT(view.Translations.size(), 10u);
    }
    for (const bool lowerCase : {false, true}) {
        TSampleColors colors{{0x3A, 0x7B, 0xD5}, RGBToColor(0, 0, 0), RGBToColor(255, 255, 255), false, lowerCase};
        TSampleBehaviour sample(
            view,
            {.Colors = [&] { return colors; }, .Choose = [](bool) {}, .Apply = [](TColor) {}, .ForgetRecent = {}});
        sample.RememberColor(RGBToColor(0x12, 0x34, 0x56));
        const std::vector<TSampleMenuItem> items = sample.Items();
        ExpectOneKeyEach(items);
        // The window's keys are shown beside their items.
        for (const TSampleCommand command : {TSampleCommand::CopyHex, TSampleCommand::Pick, TSampleCommand::Paste}) {
            const auto item = std::find_if(items.begin(), items.end(),
                                           [&](const TSampleMenuItem& i) { return i.Command == command; });
            ASSERT_NE(item, items.end());
            EXPECT_FALSE(item->Shortcut.empty()) << item->Text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleMenuAccessKeys, ::testing::Values("en", "de", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
