#pragma once

#include "pdf/writers/LVNPDFWriter.h"

/// The scene list: one boxed name a row.
class ScenePDFWriter : public LVNPDFWriter, Counted<ScenePDFWriter>
{
public:
    static constexpr auto className = "ScenePDFWriter";

    explicit ScenePDFWriter(const Shows& show);

    void my_WriteLine(const Scenes& scene);
};
