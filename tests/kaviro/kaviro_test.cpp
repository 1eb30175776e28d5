// The recognizer's call: candidate lists, the result buffers, bad and odd
// input, and rendered glyphs read correctly.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <thread>
#include <vector>

#include "glyph_file.h"
#include "kaviro.h"

namespace {

constexpr int kSlots = KAVIRO_SCORE_SLOTS;
constexpr int kCodeSlots = KAVIRO_CODE_SLOTS;
const char kClassCodes[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// One call's buffers, pre-filled with a pattern that the call must overwrite.
struct Answer {
    float scores[kSlots];
    int32_t index[kSlots];
    uint16_t codes[kCodeSlots];
    int32_t result;

    float best() const { return scores[index[0]]; }
};

Answer Call(int width, int height, const uint8_t *bits, const int16_t *list) {
    Answer a;
    for (int i = 0; i < kSlots; ++i) {
        a.scores[i] = -7.0f;
        a.index[i] = -7;
    }
    for (int i = 0; i < kCodeSlots; ++i) a.codes[i] = 0xEEEE;
    a.result = CharDistance(width, height, bits, a.scores, a.index, a.codes, list);
    return a;
}

Answer Call(const GlyphRecord &g, const int16_t *list) { return Call(g.width, g.height, g.bits.data(), list); }

void ExpectNoMatch(const Answer &a) {
    for (int i = 0; i < kSlots; ++i) {
        EXPECT_EQ(a.scores[i], 0.0f) << i;
        EXPECT_EQ(a.index[i], i);
    }
    for (int i = 0; i < kCodeSlots; ++i) EXPECT_EQ(a.codes[i], 0) << i;
}

const int16_t kOpen[2] = {0, 0};
const int16_t kQ[3] = {-1, 81, 0};

// A packed bitmap with a painter for rectangles and rings.
struct Bitmap {
    int width, height;
    std::vector<uint8_t> bits;
    Bitmap(int w, int h) : width(w), height(h), bits(static_cast<size_t>((w + 7) / 8) * h, 0) {}
    size_t stride() const { return static_cast<size_t>((width + 7) / 8); }
    void Set(int x, int y) { bits[y * stride() + x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8)); }
    void Fill(int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Set(x, y);
    }
    // An elliptic ring filling the bitmap, stroke about a tenth of the width.
    void Ring() {
        const double cx = width / 2.0, cy = height / 2.0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const double dx = (x + 0.5 - cx) / cx, dy = (y + 0.5 - cy) / cy;
                const double r = dx * dx + dy * dy;
                if (r <= 1.0 && r >= 0.64) Set(x, y);
            }
        }
    }
};

class KaviroTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(ReadGlyphFile(KAVIRO_SAMPLES, &samples_)) << KAVIRO_SAMPLES; }
    static const GlyphRecord &Sample(char code, int face) {
        for (const GlyphRecord &g : samples_) {
            if (g.code == code && g.face == face) return g;
        }
        ADD_FAILURE() << "no sample " << code << " of face " << face;
        return samples_.front();
    }
    static std::vector<GlyphRecord> samples_;
};
std::vector<GlyphRecord> KaviroTest::samples_;

// ---- rendered glyphs -------------------------------------------------------

// Face 0 is a template face, faces 1 and 2 were never seen by the model.
TEST_F(KaviroTest, ReadsRenderedGlyphsOfKnownAndUnseenFaces) {
    ASSERT_EQ(samples_.size(), 15u);
    for (const GlyphRecord &g : samples_) {
        const Answer a = Call(g, kOpen);
        EXPECT_EQ(a.result, 62);
        EXPECT_EQ(a.codes[0], g.code) << "face " << g.face << " read " << static_cast<char>(a.codes[0]);
        if (g.face == 0) {
            EXPECT_GT(static_cast<double>(a.best()), 0.93) << static_cast<char>(g.code);
        }
    }
}

TEST_F(KaviroTest, BlankMarginsAndPaddingBitsDoNotChangeTheAnswer) {
    const GlyphRecord &g = Sample('g', 0);
    const Answer plain = Call(g, kOpen);
    // The same glyph 11 columns in and 5 rows down on a wider blank bitmap,
    // with every padding bit of every row set.
    Bitmap framed(g.width + 20, g.height + 9);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.bits[y * ((g.width + 7) / 8) + x / 8] & (0x80u >> (x % 8))) framed.Set(x + 11, y + 5);
    for (int y = 0; y < framed.height; ++y) framed.bits[y * framed.stride() + framed.stride() - 1] |= 0xFFu >> (framed.width % 8);
    const Answer moved = Call(framed.width, framed.height, framed.bits.data(), kOpen);
    EXPECT_EQ(memcmp(plain.scores, moved.scores, sizeof plain.scores), 0);
    EXPECT_EQ(memcmp(plain.index, moved.index, sizeof plain.index), 0);
    EXPECT_EQ(memcmp(plain.codes, moved.codes, sizeof plain.codes), 0);
}

// A glyph larger than the sampling limit reads as the same shape drawn small.
TEST_F(KaviroTest, LargeGlyphsAreSampledToTheSameReading) {
    Bitmap small(40, 52), large(600, 780);
    small.Ring();
    large.Ring();
    const Answer a = Call(small.width, small.height, small.bits.data(), kOpen);
    const Answer b = Call(large.width, large.height, large.bits.data(), kOpen);
    EXPECT_NE(strchr("oO0", a.codes[0]), nullptr) << static_cast<char>(a.codes[0]);
    EXPECT_EQ(a.codes[0], b.codes[0]);
}

// ---- candidate lists -------------------------------------------------------

TEST_F(KaviroTest, QListAnswersCapitalQAlone) {
    for (int face : {0, 2}) {
        const Answer q = Call(Sample('Q', face), kQ);
        EXPECT_EQ(q.result, 1);
        EXPECT_EQ(q.codes[0], 'Q');
        EXPECT_EQ(q.index[0], 10 + ('Q' - 'A'));
        EXPECT_GT(static_cast<double>(q.best()), 0.9) << "face " << face;
        for (int i = 1; i < kCodeSlots; ++i) EXPECT_EQ(q.codes[i], 0);
    }
    // Asked about a B, the answer is still Q, but with a score far from a match;
    // no other class gets a score.
    const Answer b = Call(Sample('B', 1), kQ);
    EXPECT_EQ(b.codes[0], 'Q');
    EXPECT_LT(static_cast<double>(b.best()), 0.9);
    for (int i = 0; i < kSlots; ++i) {
        if (i != b.index[0]) {
            EXPECT_EQ(b.scores[i], 0.0f) << i;
        }
    }
}

TEST_F(KaviroTest, CandidateListConventions) {
    const GlyphRecord &a = Sample('a', 1);
    const Answer open = Call(a, kOpen);
    struct Case {
        const char *what;
        std::vector<int16_t> list;
        int32_t result;
        uint16_t code;  // 0: the no-match answer
    } cases[] = {
        {"any list not starting with -1 is open", {65, 0}, 62, 'a'},
        {"a restricted list", {-1, 66, 97, 103, 0}, 3, 'a'},
        {"unknown and negative codes are skipped", {-1, 300, -5, 'g', 0}, 1, 'g'},
        {"a repeated code counts once", {-1, 'g', 'g', 0}, 1, 'g'},
        {"only unknown codes", {-1, 300, 1, 0}, 0, 0},
        {"an empty restricted list", {-1, 0}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Answer r = Call(a, c.list.data());
        EXPECT_EQ(r.result, c.result);
        if (c.code == 0) {
            ExpectNoMatch(r);
            continue;
        }
        EXPECT_EQ(r.codes[0], c.code);
        // A restricted list leaves the allowed classes' scores as the open list gives them.
        EXPECT_EQ(r.best(), open.scores[r.index[0]]);
    }
    // A null list is the open list.
    const Answer null = Call(a, nullptr);
    EXPECT_EQ(memcmp(null.scores, open.scores, sizeof open.scores), 0);
    EXPECT_EQ(null.codes[0], 'a');
}

// A list without its closing 0 is read no further than 102 codes.
TEST_F(KaviroTest, UnterminatedListIsReadWithinItsBound) {
    std::vector<int16_t> list(1 + kSlots, 'Q');
    list[0] = -1;
    const Answer r = Call(Sample('Q', 2), list.data());  // exactly 103 values: a read past them is an overrun
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.codes[0], 'Q');
}

// ---- the result buffers ----------------------------------------------------

void ExpectContract(const Answer &a, const char *what) {
    SCOPED_TRACE(what);
    ASSERT_GE(a.index[0], 0);
    ASSERT_LT(a.index[0], kSlots);
    std::vector<int> seen(kSlots, 0);
    for (int i = 0; i < kSlots; ++i) {
        ASSERT_GE(a.index[i], 0);
        ASSERT_LT(a.index[i], kSlots);
        ++seen[a.index[i]];
        EXPECT_GE(a.scores[i], 0.0f);
        EXPECT_LE(a.scores[i], 1.0f);
        if (i >= 62) {
            EXPECT_EQ(a.scores[i], 0.0f);
        }
        if (i > 0 && a.index[i] < 62 && a.index[i - 1] < 62) {
            EXPECT_LE(a.scores[a.index[i]], a.scores[a.index[i - 1]]);
        }
        EXPECT_LE(a.scores[i], a.best());
    }
    for (int i = 0; i < kSlots; ++i) EXPECT_EQ(seen[i], 1) << "position " << i << " in candidateIndex";
    for (int k = 0; k < kCodeSlots; ++k) {
        ASSERT_LT(a.index[k], 62);
        EXPECT_EQ(a.codes[k], static_cast<uint16_t>(kClassCodes[a.index[k]]));
    }
}

TEST_F(KaviroTest, BuffersHoldARankingOfEveryPosition) {
    for (const GlyphRecord &g : samples_) ExpectContract(Call(g, kOpen), "sample");
    Bitmap bar(4, 40), blob(30, 9);
    bar.Fill(0, 0, 4, 40);
    blob.Fill(0, 0, 30, 9);
    blob.Fill(5, 0, 9, 2);
    ExpectContract(Call(bar.width, bar.height, bar.bits.data(), kOpen), "bar");
    ExpectContract(Call(blob.width, blob.height, blob.bits.data(), kOpen), "blob");
}

// ---- bad and odd input -----------------------------------------------------

TEST_F(KaviroTest, BadInputGivesTheNoMatchAnswer) {
    const GlyphRecord &g = Sample('A', 0);
    const uint8_t *bits = g.bits.data();
    struct Case {
        const char *what;
        int width, height;
        const uint8_t *bits;
        int32_t result;
    } cases[] = {
        {"zero width", 0, g.height, bits, -1},
        {"zero height", g.width, 0, bits, -1},
        {"negative width", -3, g.height, bits, -1},
        {"negative height", g.width, -1, bits, -1},
        {"width beyond 65535", 65536, 1, bits, -1},
        {"height beyond 65535", 1, 70000, bits, -1},
        {"null bitmap", g.width, g.height, nullptr, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Answer a = Call(c.width, c.height, c.bits, kOpen);
        EXPECT_EQ(a.result, c.result);
        ExpectNoMatch(a);
    }
    Bitmap blank(17, 23);
    const Answer a = Call(blank.width, blank.height, blank.bits.data(), kOpen);
    EXPECT_EQ(a.result, 0);
    ExpectNoMatch(a);

    // A missing result buffer: the others still get the no-match answer.
    float scores[kSlots];
    int32_t index[kSlots];
    uint16_t codes[kCodeSlots];
    EXPECT_EQ(CharDistance(g.width, g.height, bits, nullptr, index, codes, kOpen), -1);
    EXPECT_EQ(index[5], 5);
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(CharDistance(g.width, g.height, bits, scores, nullptr, codes, kOpen), -1);
    EXPECT_EQ(scores[0], 0.0f);
    EXPECT_EQ(CharDistance(g.width, g.height, bits, scores, index, nullptr, kOpen), -1);
}

// 30000 x 30000: every row is read once, nothing past the last; one pixel of
// ink in the far corner reads as a dot, quickly.
TEST_F(KaviroTest, HugeBitmapIsReadWithinItsRows) {
    Bitmap huge(30000, 30000);
    huge.Set(29999, 29999);
    const Answer a = Call(huge.width, huge.height, huge.bits.data(), kOpen);
    EXPECT_EQ(a.result, 62);
    ExpectContract(a, "one pixel");
    huge.Fill(0, 0, 30000, 3);  // a long rule across the top
    ExpectContract(Call(huge.width, huge.height, huge.bits.data(), kOpen), "rule and pixel");
}

// No state between calls: four threads reading the samples at once agree
// with one thread, bit for bit.
TEST_F(KaviroTest, ConcurrentCallsAgree) {
    std::vector<Answer> expected;
    for (const GlyphRecord &g : samples_) expected.push_back(Call(g, kOpen));
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &expected, &mismatches]() {
            for (int round = 0; round < 20; ++round) {
                for (size_t i = 0; i < samples_.size(); ++i) {
                    const Answer a = Call(samples_[(i + t) % samples_.size()], kOpen);
                    const Answer &e = expected[(i + t) % samples_.size()];
                    if (memcmp(a.scores, e.scores, sizeof a.scores) != 0 || memcmp(a.codes, e.codes, sizeof a.codes) != 0)
                        ++mismatches[t];
                }
            }
        });
    }
    for (std::thread &th : threads) th.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

// ---- the library file ------------------------------------------------------

// Loaded by path and looked up by name, as the engine does; internal names stay hidden.
TEST(KaviroLibrary, ExportsCharDistanceByName) {
    void *module = dlopen(KAVIRO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    EXPECT_NE(dlsym(module, "CharDistance"), nullptr);
    EXPECT_EQ(dlsym(module, "_ZN6kaviro15ComputeFeaturesEiiPKhPNS_13GlyphFeaturesE"), nullptr);
    EXPECT_EQ(dlsym(module, "_ZN6kaviro14kPrototypeGridE"), nullptr);
    dlclose(module);
}

}  // namespace
