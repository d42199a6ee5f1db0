#include "zvSecretValues.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "zvPlatform.h"
#include "zvProcess.h"
#include "zvServerAnswer.h"
#include "zvTestSupport.h"

namespace {

class zvSecretValuesTest : public zvLoggedTest {
protected:
    zvEventArguments m_args{zvEventMirror, "anna"};
};

TEST_F(zvSecretValuesTest, EveryFormOfASecretIsMasked) {
    m_args.setEventArgument("LoginPassword", "p w&");
    m_args.setEventArgument("KPDMPasswd", "p w&longer");
    m_args.setEventArgument("MyLoginPassword=inName", "x-y-z");
    m_args.setEventArgument("Note", u"LoginPassword=\u00e4\u20ac\U0001F600\"/");
    m_args.setEventArgument("Remark", "anna");
    const zvSecretValues secrets(m_args, "http://jdoe:Pass%20w@host/");
    const struct {
        const char* text;
        const char* masked;
    } cases[] = {
        {"", ""},
        {"nothing of anna's", "nothing of anna's"},
        {"p w", "p w"},
        {"<p w&>", "<********>"},
        {"a=p%20w%26&b=p+w%26", "a=********&b=********"},
        {"p w&longer p w&", "******** ********"},
        {"p w&p w&", "****************"},
        {"p%20w&amp; p%2520w%2526 p&nbsp;w&#38;", "******** ******** ********"},
        {"\\u0070\\x20w\\u0026 %70%20%77%26", "******** ********"},
        {"p&#x20;w&#x26;.", "********."},
        {"inName x-y-z x-y", "******** ******** x-y"},
        {"\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80\"/", "********"},
        {"%c3%a4%E2%82%ac%F0%9F%98%80%22%2F", "********"},
        {"\\u00E4\\u20ac\\ud83d\\uDE00\\\"\\/", "********"},
        {"&#228;&#8364;&#x1F600;&quot;/", "********"},
        {"\xe4??\"/ and ???\"/", "******** and ********"},
        {"\xc3\x83\xc2\xa4\xc3\xa2\xc2\x82\xc2\xac?\"/", "********"},
        {"Authorization: Basic amRvZTpQYXNzIHc=", "Authorization: Basic ********="},
        {"jdoe:Pass%20w, Pass w", "jdoe:********, ********"},
        {"cut off: p w&lon", "cut off: ********"},
        {"cut off: p w&l%6", "cut off: ********"},
        {"not cut off: p w&lon.", "not cut off: ********lon."},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(secrets.masked(text, 100), masked) << text;
    }
    EXPECT_EQ(zvSecretValues(zvEventArguments(zvEventMirror, "anna"), "http://host/").masked("p w&", 100),
              "p w&");
}

TEST_F(zvSecretValuesTest, ASecretOfBackslashesIsMaskedAsItIsAndDoubled) {
    const std::string secret(200, '\\');
    m_args.setEventArgument("LoginPassword", (secret + "x").c_str());
    const zvSecretValues secrets(m_args, "http://host/");
    EXPECT_EQ(secrets.masked(secret + "x.", 500), "********.");
    EXPECT_EQ(secrets.masked(secret + secret + "x.", 500), "********.");
    EXPECT_EQ(secrets.masked(secret + ".", 500), secret + ".");
}

TEST_F(zvSecretValuesTest, AFewBackslashesAreMaskedHoweverEachIsSpelled) {
    m_args.setEventArgument("LoginPassword", R"(a\\\b)");
    const zvSecretValues secrets(m_args, "http://host/");
    const char* const spellings[] = {R"(\)", R"(\\)", "%5C", "&#92;", R"(\x5c)", R"(\u005C)"};
    for (const char* const first : spellings) {
        for (const char* const second : spellings) {
            for (const char* const third : spellings) {
                const std::string text =
                    std::string("a").append(first).append(second).append(third).append("b");
                EXPECT_EQ(secrets.masked(text + ".", 100), "********.") << text;
            }
        }
    }
}

TEST_F(zvSecretValuesTest, NoPartOfASecretIsLeftAtTheLimit) {
    const std::string secret = "abcdefghijklmnop";
    m_args.setEventArgument("LoginPassword", secret.c_str());
    const zvSecretValues secrets(m_args, "http://host/");
    for (std::size_t before = 0; before <= 20; ++before) {
        // What a receiver keeps of an endless answer.
        std::string text(before, '.');
        text.append(secret).append(secret).append(secret).resize(20 + secrets.longest());
        const std::string masked = secrets.masked(text, 20);
        EXPECT_LE(masked.size(), 20u);
        EXPECT_EQ(masked.find_first_of("abcdefghijklmnop"), std::string::npos) << masked;
    }
    EXPECT_EQ(secrets.masked("aaaa\xc3\xa4", 5), "aaaa") << "half a character";
    EXPECT_EQ(secrets.masked("\x81\x82\x83\x84\x85\x86", 5), "\x81\x82\x83\x84\x85") << "no character";
}

TEST_F(zvSecretValuesTest, AnAnswerIsShownWhateverItsBytes) {
    zvProcess::takeArguments(0, nullptr);  // the encoding of the program's texts
    const zvSecretValues secrets(m_args, "http://host/");
    const std::string cut = "\xef\xbf\xbd";
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"  a\r\n\tb  ", "a b"},
        {"\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80", "\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80"},
        {"caf\xe9 au lait", "caf" + cut + " au lait"},
        {"cut \xe2\x82", "cut " + cut},
        {"cut \xf0\x9f\x98", "cut " + cut},
        {"\xed\xa0\x80\xc0\x80\xff", cut + cut + cut},
        {std::string("a\0b\x1b[31m", 8), "a" + cut + "b?[31m"},
        {std::string(300, '\xe4'),
         [&] {
             std::string all;
             for (int i = 0; i < 200; ++i) {
                 all += cut;
             }
             return all;
         }()},
    };
    for (const auto& [text, shown] : cases) {
        zvServerAnswer answer(secrets);
        std::string bytes = text;
        WriteMemoryCallbackWrapper* const sink = answer.sink();
        EXPECT_EQ(sink->m_pWriteFunction(bytes.data(), 1, bytes.size(), sink), bytes.size());
        EXPECT_EQ(answer.text(), shown);
    }
    if (!onWindows) {  // where the texts do not depend on the locale
        std::setlocale(LC_ALL, "C");
        EXPECT_EQ(zvServerAnswer::shown("x\xc3\xa4\xf0\x9f\x98\x80y", 100, secrets).size(), 4U);
        zvPlatform::adoptUserLocale();
    }
}

}  // namespace
