#pragma once

#include "cues/model/CueModel.h"
#include "data/PdfFiles.h"
#include "pdf/jobs/Versions.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "support/PdfReader.h"

#include <QDir>

/// A show as its cue screen holds it.
class JobTest : public AppTest
{
protected:
    static constexpr qint64 allFormats = 15;

    static Shows& show() { return *Globals::CurrentShow; }

    /// From the stored show at its first use.
    CueModel& model() { return m_model ? *m_model : m_model.emplace(show().ID, db()); }

    /// Cues and spots count from 1.
    CueHeader& header(int cue) { return model().GetIDdict<CueHeader>(rowOfCue(cue).id); }
    CueDetail& detail(int cue, int spot)
    {
        return model().GetIDdict<CueDetail>(rowOfCue(cue).detailId(spot - 1));
    }

    PDFLists makeVersion(qint64 formats, const QString& description = "Tech")
    {
        return DoAllPDFs(show(), model(), description, formats, db(), [] {});
    }

    static QDir folder(qint64 version) { return PdfFiles::versionFolder(show().ID, version); }
    /// A sheet of the show's current version.
    static PdfReader sheet(const QString& name)
    {
        return PdfReader(folder(show().CueVersion).filePath(name));
    }

private:
    const CanvasRow& rowOfCue(int cue)
    {
        for (const CanvasRow& row : model().rows()) {
            if (row.isCue() && --cue == 0)
                return row;
        }
        throw std::out_of_range("no such cue");
    }

    std::optional<CueModel> m_model;
};
