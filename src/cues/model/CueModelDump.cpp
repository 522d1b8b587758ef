/*
 * Lists the model's spots, scenes and cues as an indented text tree, one string per line, and
 * reads only what is in memory.
 */
#include "cues/model/CueModel.h"

QStringList CueModel::dump() const
{
    QStringList lines;
    const auto line = [&](int depth, const QString& key, const char* value) {
        lines << ' ' + QString(depth, '\t') + "key:" + key + " : " + value;
    };
    const auto branch = [&](int depth, const QString& key) { line(depth, key, "Dictionary"); };
    const auto record = [&](int depth, const QString& key) {
        branch(depth, key);
        line(depth + 1, "obj", "Object");
    };
    // Positions count from 1: three spots give the keys 1, 2 and 3, each followed by its own obj
    // line one tab deeper.
    const auto numberedRecords = [&](int depth, std::size_t count) {
        for (std::size_t position = 1; position <= count; ++position)
            record(depth, QString::number(position));
    };

    branch(0, "spots");
    numberedRecords(1, m_spots.size());

    branch(0, "scenes");
    for (const Scenes& scene : m_scenes)
        record(1, QString::number(scene.ID));

    line(0, "maxcues", "");

    branch(0, "VereRovs");
    // The count runs on across scenes, so cue1 is the first cue of m_cues whatever number it
    // carries.
    for (int number = 0; const Cue& cue : m_cues) {
        branch(1, "cue" + QString::number(++number));
        record(2, "CueNum");
        numberedRecords(2, cue.details.size());
    }
    return lines;
}
