#include "desklink/FiredCues.h"
#include "desklink/Framing.h"
#include "desklink/MscMessage.h"
#include "desklink/OscMessage.h"
#include "support/AppTest.h"
#include "support/FakeDesk.h"

#include <QLocale>
#include <QScopeGuard>

using namespace DeskPackets;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

xSC_Config settingsOf(const DeskWire& wire)
{
    return {.OSCProtocol = wire.protocol, .IPProtocol = wire.transport};
}

auto useLocale(const QLocale& locale)
{
    QLocale::setDefault(locale);
    return qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
}

const QString pingLine = "/eos/ping : Types: s : Data: ";

} // namespace

TEST(OscMessage, DecodesWhatItCanRead)
{
    const auto locale = useLocale(QLocale::English);
    const QByteArray x = oscString("/x");
    const std::pair<QByteArray, QString> cases[]{
        {"", "Invalid packet - length bytes are zero"},
        {oscString("#bundle") + hex("00000000 00000001"), "Invalid packet - no address found"},
        {"/unended", "/unended : Types: s : Data: "},
        {x + oscString(","), "/x : Types: s : Data: "},
        {x + oscString("untagged"), "/x : Types: s : Data: untagged"},
        {x + ",if", "/x : Types: i;f : Data: "},
        {x + oscString(",if") + hex("FFFE7960 3FC00000"), "/x : Types: i;f : Data: -100000;1.5000"},
        {x + oscString(",Fff") + hex("3F9E0610 C640E400 B727C5AC"),
         "/x : Types: F;f;f : Data: 1.2346;-12345.0000;0.0000"},
        {x + oscString(",sSI") + oscString("four") + oscString("Thérèse") + hex("00000007"),
         "/x : Types: s;S;I : Data: four;Thérèse;7"},
        {x + oscString(",ii") + hex("00000005 000000"), "/x : Types: i;i : Data: 5"},
        {x + oscString(",ibi") + hex("00000005 00000000 00000006"),
         "/x : Types: i;b;i : Data: 5;Unknown type: b"},
        {x + oscString(",ss") + "cut", "/x : Types: s;s : Data: cut"},
    };
    for (const auto& [message, line] : cases)
        EXPECT_EQ(DecodeOSC(message), line);

    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(DecodeOSC(x + oscString(",f") + hex("C640E400")), "/x : Types: f : Data: -12345,0000");
}

TEST(Framing, FramesAnAddressForEachWire)
{
    EXPECT_EQ(SetOSCPacket("/eos/ping", settingsOf(DeskWire::lengthTcp)),
              hex("0000000C") + "/eos/ping" + hex("000000"));
    EXPECT_EQ(SetOSCPacket("/eos/get/version", settingsOf(DeskWire::bareUdp)),
              "/eos/get/version" + hex("00000000"));
    // This letter is DB 80 in UTF-8.
    for (const DeskWire& wire : {DeskWire::slipTcp, DeskWire::slipUdp})
        EXPECT_EQ(SetOSCPacket("/\u06C0", settingsOf(wire)), hex("C0 2F DBDD 80 00 C0"));
    EXPECT_EQ(SetOSCPacket("/eos/ping", settingsOf(DeskWire::mscUdp)), hex("00"));
}

TEST(Framing, PassesOverWhatIsNoMessage)
{
    const QByteArray ping = oscString("/eos/ping");
    const std::tuple<DeskWire, QByteArray, QStringList> cases[]{
        {DeskWire::lengthTcp, hex("00000000 80000000 0000000C") + ping, {pingLine}},
        {DeskWire::bareUdp, "", {}},
        {DeskWire::bareUdp, ping + ping, {pingLine + "/eos/ping"}},
        {DeskWire::slipUdp, hex("C0C0") + ping + hex("C0C0") + ping, {pingLine}},
        {DeskWire::slipUdp, hex("C0") + ping + hex("DB"), {}},
        {DeskWire::slipUdp, hex("2F DB41 C0"), {"/A : Types: s : Data: "}},
        {DeskWire::mscUdp, ping, {}},
    };
    for (const auto& [wire, bytes, lines] : cases)
        EXPECT_EQ(Get_SCPacket(bytes, settingsOf(wire)), lines) << wire.name << bytes.toHex(' ').constData();
}

TEST(Framing, AStreamCutAnywhereGivesTheSameLines)
{
    for (const DeskWire& wire : {DeskWire::lengthTcp, DeskWire::slipTcp}) {
        const QByteArray stream = wire.cueFrame("1")
                                  + wire.frame(oscString("/escapes") + oscString(",i") + hex("C0DBDCDD"))
                                  + wire.cueFrame("2.5");
        const QStringList whole{"/eos/out/event/cue/1/1/fire : Types: s : Data: A label",
                                "/escapes : Types: i : Data: -1059332899",
                                "/eos/out/event/cue/1/2.5/fire : Types: s : Data: A label"};

        for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
            QByteArray received = stream.first(cut);
            QStringList lines = GetOSCPacket(received, settingsOf(wire));
            received += stream.sliced(cut);
            lines += GetOSCPacket(received, settingsOf(wire));
            ASSERT_EQ(lines, whole) << wire.name << " cut at " << cut;
            ASSERT_EQ(received, "");
        }
    }
}

TEST(Framing, KeepsNoFrameThatIsTooLarge)
{
    const std::pair<DeskWire, QByteArray> cases[]{
        {DeskWire::lengthTcp, hex("7FFFFFFF") + "/garbled"},
        // More than a desk sends, with a length and a slash among the bytes that follow.
        {DeskWire::lengthTcp, hex("00080000") + "0123456789" + hex("0000000C") + "ping"},
        {DeskWire::slipTcp, hex("C0") + QByteArray(maxFrameSize + 1, '/')},
    };
    for (auto [wire, received] : cases) {
        EXPECT_THAT(GetOSCPacket(received, settingsOf(wire)), IsEmpty());
        received += wire.frame(oscString("/eos/ping"));
        EXPECT_THAT(GetOSCPacket(received, settingsOf(wire)), ElementsAre(pingLine)) << wire.name;
    }
}

TEST(MscMessage, NamesFormatCommandCueAndTime)
{
    const std::pair<const char*, const char*> cases[]{
        {"F0 7F 01 02 01 01 31 32 2E 35 F7", "01 : General Lighting : Goto : 12.5 :: "},
        {"F0 7F 01 02 01 01 35 00 31 F7", "01 : General Lighting : Goto : 5 Exec.Page 1 :: "},
        {"F0 7F 01 02 01 01 F7", "01 : General Lighting : Goto :  :: "},
        {"F0 7F 01 02 03 02 31 20 35 00 F7", "01 : Unknown : Stop : 1.5 Exec.Page  :: "},
        {"F0 7F 0A 02 01 0B 39 F7", "0A : General Lighting : Go_Off : 9 :: "},
        {"F0 7F 7F 02 7F 04 01 1E 00 0A 00 37 F7", "7F : All : Timed_Go : 7 :: 01 1E 00 0A 00"},
        {"F0 7F 7F 02 7F 04 01 1E 00 0A 00 F7", "7F : All : Timed_Go :  :: "},
        {"F0 7F 01 02 02 07 05 F7", "01 : Moving Lights : Fire :  :: "},
        {"F0 7F 01 02 01 05 31 F7", "01 : General Lighting :  :  :: "},
        {"F0 7F 01 02 01 F7", "Invalid packet - length bytes < 7"},
        {"F0 7E 01 02 01 01 F7", "Invalid packet - no start or end found"},
        {"F0 7F 01 03 01 01 F7", "Invalid packet - no start or end found"},
        {"F0 7F 01 02 01 01 F7 00", "Invalid packet - no start or end found"},
    };
    for (const auto& [message, line] : cases)
        EXPECT_EQ(DecodeMSC(hex(message)), line);
}

TEST(MscMessage, FindsFramesAndStopsAtABadLength)
{
    const DeskWire& wire = DeskWire::mscUdp;
    const QString one = "01 : General Lighting : Goto : 1 :: ";
    EXPECT_THAT(GetMSCPacket("junk" + wire.cueFrame("1") + "GMA" + wire.frame("") + wire.cueFrame("1")),
                ElementsAre(one, "Invalid packet - length bytes < 7", one));

    const QByteArray start = wire.cueFrame("1") + QByteArray("GMA\0MSC\0", 8);
    for (const char* total : {"00000000", "0B000000", "F4FFFFFF", "00000080", "FFFFFF7F", "21000000"})
        EXPECT_THAT(GetMSCPacket(start + hex(total) + wire.cueFrame("2")), ElementsAre(one)) << total;
    for (const char* cutOff : {"", "14", "140000"})
        EXPECT_THAT(GetMSCPacket(start + hex(cutOff)), ElementsAre(one)) << cutOff;
}

TEST(FiredCues, OscFollowsOneListOfOneKindOfDesk)
{
    QStringList lines;
    for (const char* address :
         {"/eos/out/event/cue/1/23/fire", "/eos/out/event/cue/10/24/fire", "/EOS/OUT/EVENT/CUE/1/25/FIRE",
          "/eos/out/event/cue/1/26/stop", "/eos/out/event/cue/1/27/4/fire", "/eos/out/event/cue/2/28/fire"})
        lines << DecodeOSC(oscString(address));

    EXPECT_THAT(firedCues(lines, {}), ElementsAre("23", "27/4"));
    EXPECT_THAT(firedCues(lines, {.CueListID = "(2|10)"}), ElementsAre("24", "28"));
    EXPECT_THAT(firedCues(lines, {.CueListID = "("}), IsEmpty());
    EXPECT_THAT(firedCues(lines, {.ConsoleType = xSC_Config::Console::GrandMa2}), IsEmpty());
}

TEST(FiredCues, MscFollowsOnlyGoto)
{
    const QStringList lines{"01 : All : Goto : 12.5 :: ", "01 : All : Stop : 13 :: ",
                            "Invalid packet - length bytes < 7", "01 : All : Goto", "01 : All : Goto :  :: "};
    EXPECT_THAT(firedCues(lines, settingsOf(DeskWire::mscUdp)), ElementsAre("12.5", ""));
}
