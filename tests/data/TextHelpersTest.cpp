
/*
 * Pins down the edge cases of the two string helpers in V, each with a table of inputs and
 * expected results. Both work on their arguments alone and need no player state.
 */
#include <string>
#include <vector>

#include "GameTest.h"
#include "data/V.h"

namespace {

class VReplace : public GameTest {};
class VSplit : public GameTest {};

struct ReplaceCase {
    const char* text;
    const char* key;
    const char* value;
    const char* expected;
};

TEST_F(VReplace, Cases) {
    // The search goes on behind the inserted value and never reads it again. In "ooo" the first
    // two letters become "o", the last one is left over, and the result is "oo". An empty key
    // changes nothing.
    const ReplaceCase cases[] = {
        {"$o说:$n,你好", "$o", "村长", "村长说:$n,你好"},
        {"$n和$n", "$n", "风骚员外", "风骚员外和风骚员外"},
        {"aba", "a", "aa", "aabaa"},  // a value holding the key is inserted once per occurrence
        {"abc", "", "x", "abc"},
        {"", "$o", "x", ""},
        {"no key here", "$o", "x", "no key here"},
        {"$o$o", "$o", "", ""},
        {"ooo", "oo", "o", "oo"},
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(V::replace(c.text, c.key, c.value), c.expected) << c.text << " / " << c.key;
    }
}

struct SplitCase {
    const char* text;
    const char* delimiters;
    std::vector<std::string> expected;
};

TEST_F(VSplit, Cases) {
    // A delimiter at the front gives one empty piece, runs of delimiters count as one, and those
    // at the end add nothing. Each character of the delimiter string separates on its own.
    const SplitCase cases[] = {
        {",12,,34,,", ",", {"", "12", "34"}}, {"", ",", {""}},  {"1234", ",", {"1234"}},
        {"1,2,3", ",", {"1", "2", "3"}},      {",", ",", {""}}, {"a b;c", " ;", {"a", "b", "c"}},
    };
    for (const SplitCase& c : cases) {
        std::vector<std::string> out;
        V::split(c.text, c.delimiters, out);
        EXPECT_EQ(out, c.expected) << '"' << c.text << '"';
    }
}

TEST_F(VSplit, AppendsToWhatTheListHolds) {
    std::vector<std::string> out = {"kept"};
    V::split("1,2", ",", out);
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "1", "2"}));
}

}  // namespace
