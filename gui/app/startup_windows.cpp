#include "app/startup_windows.h"

#include "alignment/AlignResult_form55.h"
#include "alignment/AlignResult_form56.h"
#include "alignment/AlignResult_form57.h"
#include "alignment/Alignment_form4.h"
#include "app/FileBrowser_form21.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "primers/SnpPrimers_form28.h"
#include "protein/Protein1_form29.h"
#include "protein/Protein2_fomr51.h"
#include "protein/Protein3_form52.h"
#include "protein/Protein4_form53.h"
#include "protein/Protein5_form54.h"
#include "protein/ProteinComparison_form32.h"
#include "restriction/Restriction_form2.h"
#include "rflp/RestrictionMulti_form58.h"
#include "rflp/Rflp_form39.h"
#include "seqwin/Sequence2_form10.h"
#include "seqwin/Sequence3_form11.h"
#include "seqwin/Sequence4_form12.h"
#include "seqwin/Sequence5_form13.h"
#include "translation/Translation_form3.h"

#include <exception>

namespace yarwick::app {

namespace {

template <class T>
void createStartupWindow(QPointer<T> &reference)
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
