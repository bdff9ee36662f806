#include "gui/app/startup_windows.h"

#include "gui/alignment/AlignResult_form55.h"
#include "gui/alignment/AlignResult_form56.h"
#include "gui/alignment/AlignResult_form57.h"
#include "gui/alignment/Alignment_form4.h"
#include "gui/app/FileBrowser_form21.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/primers/SnpPrimers_form28.h"
#include "gui/protein/Protein1_form29.h"
#include "gui/protein/Protein2_fomr51.h"
#include "gui/protein/Protein3_form52.h"
#include "gui/protein/Protein4_form53.h"
#include "gui/protein/Protein5_form54.h"
#include "gui/protein/ProteinComparison_form32.h"
#include "gui/restriction/Restriction_form2.h"
#include "gui/rflp/RestrictionMulti_form58.h"
#include "gui/rflp/Rflp_form39.h"
#include "gui/seqwin/Sequence2_form10.h"
#include "gui/seqwin/Sequence3_form11.h"
#include "gui/seqwin/Sequence4_form12.h"
#include "gui/seqwin/Sequence5_form13.h"
#include "gui/translation/Translation_form3.h"

#include <exception>

namespace yarwick::app {

namespace {

    template <class T> void createStartupWindow(QPointer<T> &reference)
    {
        T *window = platform::createCurrent(reference);
        if constexpr (requires { window->FormCreate(); })
            runCreationStep([window] { window->FormCreate(); });
    }

} // namespace

void runCreationStep(const std::function<void()> &step)
{
    try {
        step();
    } catch (const std::exception &e) {
        platform::inform(QStringLiteral("Yarwick21"), QString::fromUtf8(e.what()));
    } catch (...) {
        platform::inform(QStringLiteral("Yarwick21"), QString());
    }
}

void createOtherStartupWindows()
{
    createStartupWindow(Form10);
    createStartupWindow(Form11);
    createStartupWindow(Form12);
    createStartupWindow(Form13);
    createStartupWindow(Form29);
    createStartupWindow(Form51);
    createStartupWindow(Form52);
    createStartupWindow(Form53);
    createStartupWindow(Form54);
    createStartupWindow(Form39);
    createStartupWindow(Form3);
    createStartupWindow(Form4);
    createStartupWindow(Form2);
    createStartupWindow(Form32);
    createStartupWindow(Form55);
    createStartupWindow(Form56);
    createStartupWindow(Form57);
    createStartupWindow(Form21);
    createStartupWindow(Form28);
    createStartupWindow(Form58);
}

} // namespace yarwick::app
