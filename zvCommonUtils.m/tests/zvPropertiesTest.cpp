#include "zvProperties.h"

#include "zvRecordingLogger.h"
#include "zvSecrets.h"
#include "zvTestSupport.h"

namespace {

using Lines = std::vector<std::string>;
using zvPropertiesTest = zvLoggedTest;

Lines namesOf(const zvProperties& properties) {
    zvStringList names;
    const bool any = properties.getAllPropertyNames(names);
    EXPECT_EQ(any, !names.empty());
    Lines all;
    for (int i = 0; i < names.numStrings(); ++i) {
        all.push_back(narrow(names.getString(i)));
    }
    return all;
}

TEST_F(zvPropertiesTest, ReadsUpToTheFirstBadLine) {
    struct Case {
        const char* content;
        Lines names, errors, warnings;
    };
    const std::string path = m_folder.file("file.ini");
    const std::string stopped = "Error occured in parsing properties file: \"" + path + "\"";
    const Case cases[] = {
        {"# comment\na=1\nb = 2\n", {"a", "b "}, {}, {}},
        {"a=1\na=3\nc=4\n", {"a"}, {stopped}, {}},
        {"a=1\nb=2\nnovalue\nc=3\n",
         {"a", "b"},
         {"Line : \"novalue\" doesn't have key-value separator char.", stopped},
         {}},
        {"x=\n", {}, {"Property cannot be added to map", stopped}, {}},
        {"=y\n", {}, {"Line : \"=y\" doesn't have key-value separator char.", stopped}, {}},
        {"# only\n", {}, {stopped}, {}},
        {"", {}, {}, {"No property defined in the file."}},
    };
    for (const Case& c : cases) {
        zvRecordingLogger::reset();
        m_folder.write("file.ini", c.content);
        zvProperties properties;
        EXPECT_TRUE(properties.parse(path.c_str()).isOk());
        EXPECT_EQ(namesOf(properties), c.names) << c.content;
        EXPECT_EQ(zvRecordingLogger::lines("error"), c.errors) << c.content;
        EXPECT_EQ(zvRecordingLogger::lines("warn"), c.warnings) << c.content;
    }
}

TEST_F(zvPropertiesTest, TakesValuesExactlyAndReplacesThemByTheNextFile) {
    zvProperties properties;
    EXPECT_TRUE(properties.parse(m_folder.write("1", "b = 2 \r\nu=a=b\n").c_str()).isOk());
    EXPECT_EQ(properties.getPropertyValue("b "), onWindows ? " 2 " : " 2 \r");
    EXPECT_EQ(properties.getPropertyValue("u"), "a=b");
    EXPECT_TRUE(properties.getPropertyValue("").empty() && properties.getPropertyValue("x").empty());
    const zvProperties copy(properties);
    zvProperties assigned;
    assigned = properties;
    EXPECT_TRUE(properties.parse(m_folder.write("2", "c=3\n").c_str()).isOk());
    EXPECT_EQ(namesOf(properties), Lines{"c"});
    EXPECT_EQ(namesOf(copy), (Lines{"b ", "u"}));
    EXPECT_EQ(namesOf(assigned), namesOf(copy));
    EXPECT_EQ(properties.parse(m_folder.file("missing").c_str()).getResult(), -1);
    EXPECT_EQ(properties.parse("").getResult(), -1);
    EXPECT_TRUE(namesOf(properties).empty());
    EXPECT_EQ(zvRecordingLogger::lines("error").back(), "Empty Property file path");
}

TEST_F(zvPropertiesTest, AccountsInUrlsAreMasked) {
    const struct {
        const char* text;
        const char* shown;
        const char* account;
    } cases[] = {
        {"", "", ""},
        {"http://host/a@b", "http://host/a@b", ""},
        {"http://host/a@b?c=d:e@f", "http://host/a@b?c=d:e@f", ""},
        {"http://[::1]:80/a@b", "http://[::1]:80/a@b", ""},
        {"http://jdoe:pw@host/", "http://********@host/", "jdoe:pw"},
        {"http://pw@host", "http://********@host", "pw"},
        {"http://jdoe:p@w@host/a@b", "http://********@host/a@b", "jdoe:p@w"},
        {"http://jdoe:p/w@host/", "http://********@host/", "jdoe:p/w"},
        {"http://jdoe:p#w@host/", "http://********@host/", "jdoe:p#w"},
        {"http://jdoe:8/w@host/", "http://********@host/", "jdoe:8/w"},
        {"jdoe:pw@host/", "********@host/", "jdoe:pw"},
        {"local-server-url=jdoe:pw@host/", "local-server-url=********@host/", "jdoe:pw"},
        {"from=jdoe@host", "from=jdoe@host", ""},
        {"http://@host/", "http://********@host/", ""},
        {"no=value", "no=value", ""},
    };
    for (const auto& [text, shown, account] : cases) {
        EXPECT_EQ(narrow(zvSecrets::maskedUrl(text)), shown);
        EXPECT_EQ(narrow(zvSecrets::accountIn(text)), account) << text;
    }
    zvProperties properties;
    properties.parse(m_folder.write("1", "u=http://jdoe:pw@host/\nhttp://jdoe:pw@host/\n").c_str());
    EXPECT_EQ(properties.getPropertyValue("u"), "http://jdoe:pw@host/");
    const Lines told = zvRecordingLogger::lines("info");
    ASSERT_EQ(told.size(), 3U);
    EXPECT_EQ(told[1], "Processing string :u=http://********@host/");
    EXPECT_EQ(told[2], "Processing string :http://********@host/");
    for (const std::string& line : zvRecordingLogger::lines()) {
        EXPECT_EQ(line.find("pw"), std::string::npos) << line;
    }
}

}  // namespace
