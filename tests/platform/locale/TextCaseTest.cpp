/*
 * Checks that TextCase::ToUpper capitalises UTF-8 text in the game's languages, and passes through
 * scripts without case and bytes that are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/locale/TextCase.h"

namespace {

// The result can have more letters than the input: Straße has six, STRASSE seven.
TEST(TextCase, CapitalisesEveryLanguageOfTheGame) {
    const struct {
        const char* language;
        const char* text;
        const char* upper;
    } cases[] = {
        {"English", "Play now", "PLAY NOW"},
        {"Russian", "Играть ещё", "ИГРАТЬ ЕЩЁ"},
        {"German", "Straße öffnen", "STRASSE ÖFFNEN"},
        {"Spanish", "¡Señal, año!", "¡SEÑAL, AÑO!"},
        {"French", "Œuvre élevée à ç", "ŒUVRE ÉLEVÉE À Ç"},
        {"Portuguese", "Não, ação", "NÃO, AÇÃO"},
        {"Indonesian", "Main lagi", "MAIN LAGI"},
        {"Vietnamese", "Tiếp tục chơi đi ư ơ", "TIẾP TỤC CHƠI ĐI Ư Ơ"},
        {"Arabic", "العب الآن", "العب الآن"},
        {"Hebrew", "שחק עכשיו", "שחק עכשיו"},
        {"Japanese", "プレイ開始 ｐｌａｙ", "プレイ開始 ＰＬＡＹ"},
        {"Korean", "지금 플레이", "지금 플레이"},
        {"Chinese", "开始游戏 ok", "开始游戏 OK"},
    };
    for (const auto& c : cases) EXPECT_EQ(locale::TextCase::ToUpper(c.text), c.upper) << c.language;
}

TEST(TextCase, BrokenUtf8PassesThroughUnchanged) {
    // \xC3 lacks its continuation byte, \xE2\x82 its third byte and \xF0\x9F its last two, while
    // \xFF never occurs in UTF-8. The ASCII letters beside them are still capitalised.
    const std::string broken = "ab\xC3\xE2\x82 \xFF\xF0\x9F";
    EXPECT_EQ(locale::TextCase::ToUpper(broken), "AB\xC3\xE2\x82 \xFF\xF0\x9F");
    EXPECT_EQ(locale::TextCase::ToUpper(""), "");
}

}  // namespace
