#pragma once

#include <QByteArray>

inline const QByteArray deskCsv =
    "START_TARGETS\r\n"
    "TARGET_TYPE,TARGET_TYPE_AS_TEXT,TARGET_LIST_NUMBER,TARGET_ID,LABEL,SCENE_TEXT\r\n"
    "1,Cue,1,0.5,Preset,\r\n"
    "1,Cue,1,1,\"House out, blackout\",Prologue\r\n"
    "2,Group,,7,Spots,\r\n"
    "1,Cue,1,2,Pick up,\r\n"
    "1,Cue,1,10,,Caf\x8E\r\n"
    "END_TARGETS\r\n";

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
