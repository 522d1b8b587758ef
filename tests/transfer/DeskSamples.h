/*
 * Holds the desk exports that the reader tests and the import window's tests share. Both compare
 * against exact entries, and both cut the samples short or replace pieces of them, such as the
 * line ends and END_TARGETS, so a change here must be followed in their expectations. The CSV
 * samples spell out \r\n for that reason.
 */
#pragma once

#include <QByteArray>

// Gives 0.5, Prologue, 1, 2, Café and 10, six entries from five cue lines. Cue 0.5 stands before
// any scene, the group 7 is no cue and must be skipped, and the quoted label has a comma that must
// not shift the columns after it. The byte 0x8E is é in Mac Roman, and is not valid UTF-8 here.
inline const QByteArray deskCsv =
    "START_TARGETS\r\n"
    "TARGET_TYPE,TARGET_TYPE_AS_TEXT,TARGET_LIST_NUMBER,TARGET_ID,LABEL,SCENE_TEXT\r\n"
    "1,Cue,1,0.5,Preset,\r\n"
    "1,Cue,1,1,\"House out, blackout\",Prologue\r\n"
    "2,Group,,7,Spots,\r\n"
    "1,Cue,1,2,Pick up,\r\n"
    "1,Cue,1,10,,Caf\x8E\r\n"
    "END_TARGETS\r\n";

// A whole export as the desk writes it: other blocks first, a line for each cue list, the parts of cue 2,
// and a note on two lines beside the scene that cue 1 starts.
inline const QByteArray fullDeskCsv =
    "START_LEVELS\r\n"
    "TARGET_TYPE,TARGET_TYPE_AS_TEXT,TARGET_LIST_NUMBER,TARGET_ID,TARGET_DCID,PART_NUMBER,CHANNEL,PARAMETER,"
    "LEVEL\r\n"
    "1,Cue,1,1,,,1,Intensity,100\r\n"
    "1,Cue,2,9,,,2,Intensity,60\r\n"
    "END_LEVELS\r\n"
    "START_TARGETS\r\n"
    "TARGET_TYPE,TARGET_TYPE_AS_TEXT,TARGET_LIST_NUMBER,TARGET_ID,TARGET_DCID,PART_NUMBER,LABEL,TIME_DATA,UP_"
    "TIME,"
    "UP_DELAY,DOWN_TIME,DOWN_DELAY,FOCUS_TIME,FOCUS_DELAY,COLOR_TIME,COLOR_DELAY,BEAM_TIME,BEAM_DELAY,"
    "DURATION,MARK,"
    "BLOCK,ASSERT,ALL_FADE,PREHEAT,FOLLOW,HANG,LINK,LOOP,CURVE,RATE,EXTERNAL_LINKS,EFFECTS,CUE_NOTES,SCENE_"
    "TEXT,"
    "SCENE_END\r\n"
    "2,Cue_List,,1,,,Main,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
    "2,Cue_List,,2,,,Backstage,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
    "1,Cue,1,1,,,Preset,,5,,3,,,,,,,,,,,,,,,,,,,,,,\"Spot 1 picks up Prospero\r\non the stair\",Act One,\r\n"
    "1,Cue,1,2,,,Storm,,5,,3,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
    "1,Cue,1,2,,1,Lightning,,5,,3,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
    "1,Cue,1,2,,2,Rain,,5,,3,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
    "1,Cue,1,2.5,,,\"Thunder, then rain\",,5,,3,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
    "1,Cue,1,3,,0,Dawn,,5,,3,,,,,,,,,,,,,,,,,,,,,,,Act Two,1\r\n"
    "1,Cue,2,1,,,Work lights,,5,,3,,,,,,,,,,,,,,,,,,,,,,,Backstage,\r\n"
    "1,Cue,2,7,,,\"Crew \"\"go\"\"\",,5,,3,,,,,,,,,,,,,,,,,,,,,,,,\r\n"
    "END_TARGETS\r\n";

// A sequence as the desk exports it, which counts the part after the point in thousandths.
inline const QByteArray sequenceXml = R"(<?xml version="1.0" encoding="utf-8"?>
<MA xmlns="http://desk.example/sequence" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" major_vers="3">
  <Info datetime="2026-03-05T07:08:09" showfile="tempest"/>
  <Sequ index="1" name="Main">
    <Cue xsi:nil="true"/>
    <Cue index="1"><Number number="1" sub_number="0"/><CuePart index="0"/></Cue>
    <Cue index="2"><Number number="2" sub_number="500"/></Cue>
    <Cue index="3"><Number number="3" sub_number="50"/></Cue>
    <Cue index="4"><Number number="10" sub_number="125"/></Cue>
  </Sequ>
</MA>
)";

// Gives 5, 12.5 and 7. The numbers 98 and 99 are decoys, one level too high under Info and one too
// deep under CuePart. NUMBER in capitals still counts, and the last cue has no sub_number, which
// reads as zero. Cutting five bytes off the end breaks the closing tag of Desk.
inline const QByteArray deskXml = R"(<?xml version="1.0" encoding="utf-8"?>
<Desk xmlns="http://desk.example/xml">
  <Info showfile="Hamlet"><Number number="98" sub_number="0"/></Info>
  <Sequ index="0" name="Main">
    <Cue index="1">
      <Number number="5" sub_number="0"/>
      <CuePart><Number number="99" sub_number="0"/></CuePart>
    </Cue>
    <Cue index="2"><NUMBER number="12" sub_number="500"/></Cue>
    <Cue index="3"><Number number="7"/></Cue>
  </Sequ>
</Desk>
)";
