#pragma once
// What a restriction window needs around it in a test: the program in
// English, the main window and the sequence and protein windows it copies
// from and hands proteins to.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/language.h"
#include "gui/platform/windows.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"

namespace yarwick::test {

inline void openRestrictionSetting()
{
    platform::setLanguage(platform::Language::English);
    TForm1::setCommandLine({});
    platform::createCurrent(Form1)->FormCreate();
    platform::createCurrent(Form10);
    platform::createCurrent(Form11);
    platform::createCurrent(Form12);
    platform::createCurrent(Form13);
    platform::createCurrent(Form29);
}

} // namespace yarwick::test
