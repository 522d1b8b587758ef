#pragma once

#include "support/AppTest.h"

/// A loaded show "Hamlet", id 1, whose version 7 has been printed. Its spots are numbered 1, 2, 5, 6, 7.
class PrintedShowTest : public AppTest
{
protected:
    PrintedShowTest();

    /// Adds a row for version 7 with these format bits.
    static RowId storeVersion(qint64 formats);
    static void setAddresses(const QStringList& addresses);

    /// The path of "Show1_" + `name` + ".pdf", among the sheets or the lists.
    static QString pdf(const QString& name);
};
