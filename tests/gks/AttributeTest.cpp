/*
 * Checks how the kernel stores colours, line types, fonts and marker types set through the API,
 * reading each back from gks::State(); each test starts again from the fixture's program-start
 * state.
 */
#include "KernelFixture.h"

#include <string>

using platform::gdi::PaletteEntry;

namespace {

class AttributeTest : public KernelTest {
protected:
    // Reads one entry of the palette the colour table now holds; callers pass indices 0 to 255.
    static const PaletteEntry& entry(int index) { return gks::State().colours.palette().entries[index]; }
};

TEST_F(AttributeTest, ColourComponentsScaleTo255WithoutClamping)
{
    // The expected bytes show each value scaled by 255, rounded and cut to its low byte rather
    // than clamped: 1.2 gives 306, which keeps 306 - 256 = 50, and -0.5 gives -127.5, rounded to
    // -127, whose low byte is 129.
    const struct {
        float value;
        int byte;
    } cases[] = { { 0.0f, 0 },       { 0.5f, 128 },  { 1.0f, 255 }, { 1.2f, 50 },
                  { 1.0f / 255, 1 }, { -0.5f, 129 }, { 1e30f, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(gks::ColourTable::ComponentByte(c.value), c.byte) << c.value;

    setColour(7, 0.5f, 1.0f, 1.2f);
    EXPECT_EQ(entry(7), (PaletteEntry { 128, 255, 50, 0 }));
}

TEST_F(AttributeTest, ColourIndexOutsideTheTableIsIgnored)
{
    // Copied before the calls, so the loop shows that neither index 256 nor -1 changed any of the
    // 256 entries.
    const gks::ColourTable before = gks::State().colours;
    setColour(256, 1, 1, 1);
    setColour(-1, 1, 1, 1);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(entry(i), before.palette().entries[i]) << i;
}

TEST_F(AttributeTest, DefaultsAreARampOfRedAndGreen)
{
    // Changed first, so the reset is seen to put entry 3 back on the ramp, where entry i is red i,
    // green i, blue 0.
    setColour(3, 1, 1, 1);
    gks::ResetGraphicsDefaults();
    for (int i : { 0, 3, 128, 255 })
        EXPECT_EQ(entry(i), (PaletteEntry { std::uint8_t(i), std::uint8_t(i), 0, 0 })) << i;
    EXPECT_EQ(gks::State().fonts.FaceName(1), "System");
    EXPECT_EQ(gks::State().fonts.FaceName(gks::kMarkerFont), "Wingdings");
}

TEST_F(AttributeTest, PaletteSetsEveryEntry)
{
    std::vector<float> reds(256), greens(256, 0.0f), blues(256, 1.0f);
    for (int i = 0; i < 256; ++i)
        reds[i] = i / 255.0f;
    const int ws = 1;
    eksetpalette(&ws, reds.data(), greens.data(), blues.data());
    for (int i : { 0, 100, 255 })
        EXPECT_EQ(entry(i), (PaletteEntry { std::uint8_t(i), 0, 255, 0 })) << i;
}

TEST_F(AttributeTest, LineTypesCountFromOneAndDefaultToSolid)
{
    // The API counts line types from 1 and the state holds pen styles from 0, so type 3 becomes
    // style 2; 0, 6 and -3 all become style 0.
    const struct {
        int lineType, penStyle;
    } cases[] = { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 2 }, { 4, 3 }, { 5, 4 }, { 6, 0 }, { -3, 0 } };
    for (const auto& c : cases) {
        setInt(eksetlinetype, c.lineType);
        EXPECT_EQ(gks::State().attributes.lineType, c.penStyle) << c.lineType;
    }
}

TEST_F(AttributeTest, FontNamesAreCutTo49Characters)
{
    const std::string sixty(60, 'F');
    const int id = 4;
    ekdefinefont(sixty.c_str(), &id);
    EXPECT_EQ(gks::State().fonts.FaceName(4), std::string(49, 'F'));
    eksetmarkerfont(sixty.c_str());
    EXPECT_EQ(gks::State().fonts.FaceName(gks::kMarkerFont), std::string(49, 'F'));
}

TEST_F(AttributeTest, DefineFontAlsoSelectsIt)
{
    const int precision = 1, seven = 7, one = 1;
    eksettextfont(&seven, &precision);
    ekdefinefont("Arial Bold", &one);
    EXPECT_EQ(gks::State().attributes.textFont, 1);
    EXPECT_EQ(gks::State().fonts.FaceName(1), "Arial Bold");
}

TEST_F(AttributeTest, MarkerTypeIsTheFirstByte)
{
    eksetmarkertype("Xyz");
    EXPECT_EQ(gks::State().attributes.markerType, 'X');
    const int code = 0x1234B5; // an integer's low byte, little-endian
    eksetmarkertype(reinterpret_cast<const char*>(&code));
    EXPECT_EQ(static_cast<unsigned char>(gks::State().attributes.markerType), 0xB5);
}

TEST_F(AttributeTest, ColourInquiriesKeepTheLow16Bits)
{
    setInt(eksetlinecolour, 0x12345);
    setInt(eksetfillcolour, 17);
    short line = 0, fill = 0;
    ekinqlinecolour(&line);
    ekinqfillcolour(&fill);
    // The inquiry fills a short, so 0x12345 comes back as 0x2345.
    EXPECT_EQ(line, 0x2345);
    EXPECT_EQ(fill, 17);
}

} // namespace
