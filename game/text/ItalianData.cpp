/*
 * Supplies the Italian texts, selected by the code it, as a constant table built at compile time.
 */
#include "game/text/StringTables.hpp"

namespace game {

const StringTable& italianStrings()
{
    // The table stores views of string literals, which live for the whole run, so no text is
    // copied here or on lookup. Number 30 sits at index 29, and the unlisted 31 to 71 stay empty.
    // A text added here needs the same number in the other languages, or it reads as empty there.
    static constexpr StringTable table{"it", {
        {1, "Mela"},
        {2, "Pizza"},
        {6, "Livello 1"},
        {7, "Livello 2"},
        {8, "Livello 3"},
        {9, "Livello 4"},
        {10, "Livello 5"},
        {11, "Livello 6"},
        {12, "In arrivo"},
        {14, "Livello"},
        {15, "Velocità"},
        {16, "Energia"},
        {17, "Difesa"},
        {18, "Salute"},
        {19, "Contento"},
        {20, "Affamato"},
        {21, "File Salva 1"},
        {22, "File Salva 2"},
        {23, "File Salva 3"},
        {24, "File Salva 4"},
        {25, "Cambia sfondo"},
        {26, "Cambia Bottoni"},
        {30, "Suono"},
        {72, "Famiglia"},
        {74, "Agitare Durante il 'Count'"},
        {75, "Toccare il proprio Glimmet prima dell'attacco nemico colpisce da schivare. Una prova per attacco."},
        {78, "Giocare"},
        {79, "Rosso"},
        {80, "Giallo"},
        {81, "Verde"},
        {82, "Blu"},
        {83, "Porpora"},
        {84, "Blu e Porpora"},
        {85, "Nero e Rosso"},
        {86, "Nero e Porpora"},
        {87, "Nero e Verde"},
        {88, "Nero e Blu"},
        {89, "Buio Blu"},
        {90, "Double Tap di scegliere!"},
        {91, "REPLAY"},
        {92, "Casa"},
    }};
    return table;
}

} // namespace game
