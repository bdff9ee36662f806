/*
 * Holds the laboratory list's help menu as one fixed table of English and Spanish items and hands
 * it out as a read-only view.
 */
#include "core/windowrules/restrictiontexts.h"

#include <array>

namespace yarwick::restriction {

namespace {
    // Thirteen items in menu order, the title first. A "-" pair marks a separator in both
    // languages, so the two menus stay aligned item for item.
    constexpr std::array<TextPair, 13> kHelpMenu = { {
        { u"Help", u"Ayuda" },
        { u"Create a list of enzymes in the laboratroy:", u"Hacer una lista de enzimas de laboratorio:" },
        { u"   Select enzymes clicking the list at the left",
            u"   Seleccione enzimas de su lab en la lista de la izda." },
        { u"-", u"-" },
        { u"Modify the laboratory list:", u"Modificar una lista de laboratorio:" },
        { u"   Check or uncheck enzymes in the list at the left",
            u"   Elimine la selecci\u00f3n de la enzima que desee retirar en la tabla de la izda" },
        { u"-", u"-" },
        { u"Use the lab list:", u"Usar la lista de laboratorio:" },
        { u"   For the Restriction application click either the button cut lineal or circular ",
            u"   Click el bot\u00f3n cortar lineal o circular para la aplicaci\u00f3n de restricci\u00f3n" },
        { u"   For the RFLP application click the button cut lineal",
            u"   Clilck el bot\u00f3n lineal para la aplicaci\u00f3n de RFLP" },
        { u"-", u"-" },
        { u"Open and Save the list", u"Abrir y salvar listas:" },
        { u"   Use the Open or the Save button, The list are save as  *.YWE files",
            u"    Utilice los botones Abrir o Salvar (las listas son archivos de tipo *.YWE" },
    } };
} // namespace

// The span views the constant table itself, which lives for the whole program, so callers may keep
// it.
std::span<const TextPair> labListHelpMenu()
{
    return kHelpMenu;
}

} // namespace yarwick::restriction
