/*
 * Supplies the German texts as a constant table that findStringTable reaches through its code.
 */
#include "game/text/StringTables.hpp"

namespace game {

const StringTable& germanStrings()
{
    // The code is ge and matching is exact, so a saved de would select English instead. Letters
    // such as ä and ü take more than one byte in UTF-8, so the size of a text counts bytes, not
    // letters. Number 14 is stored at index 13.
    static constexpr StringTable table{"ge", {
        {1, "Apfel"},
        {2, "Pizza"},
        {6, "Ebene 1"},
        {7, "Ebene 2"},
        {8, "Ebene 3"},
        {9, "Ebene 4"},
        {10, "Ebene 5"},
        {11, "Ebene 6"},
        {12, "Demnächst"},
        {14, "Ebene"},
        {15, "Geschwindigkeit"},
        {16, "Power"},
        {17, "Verteidigung"},
        {18, "Gesundheit"},
        {19, "Glücklich"},
        {20, "Hungrig"},
        {21, "Datei Speichern 1"},
        {22, "Datei Speichern 2"},
        {23, "Datei Speichern 3"},
        {24, "Datei Speichern 4"},
        {25, "Hintergrund ändern"},
        {26, "ändern Buttons"},
        {30, "Klingen"},
        {72, "Familie"},
        {74, "Schütteln Während 'Count'"},
        {75, "Tippen Sie auf Ihr Glimmet direkt vor der Feind Angriff erfolgreich ausweichen. Man versuchen pro Angriff."},
        {78, "Spielen"},
        {79, "Rot"},
        {80, "Gelb"},
        {81, "Grün"},
        {82, "Blau"},
        {83, "Lila"},
        {84, "Blau und Lila"},
        {85, "Schwarz und Rot"},
        {86, "Schwarz und Lila"},
        {87, "Schwarz und Grün"},
        {88, "Schwarz und Blau"},
        {89, "Dunkel Blau"},
        {90, "Double Tap zu wählen!"},
        {91, "Wiederholungsspiel"},
        {92, "Zuhause"},
    }};
    return table;
}

} // namespace game
