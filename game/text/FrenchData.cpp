/*
 * Supplies the French texts, selected by the code fr, as a constant table built at compile time.
 */
#include "game/text/StringTables.hpp"

namespace game {

const StringTable& frenchStrings()
{
    // The number, not the position of the row, ties a text to its English counterpart, so a row
    // may move but must keep its number. Number 6 fills index 5. Unlisted numbers such as 27 to 29
    // give empty text, with no fallback to the English one.
    static constexpr StringTable table{"fr", {
        {1, "Pomme"},
        {2, "Pizza"},
        {6, "Niveau 1"},
        {7, "Niveau 2"},
        {8, "Niveau 3"},
        {9, "Niveau 4"},
        {10, "Niveau 5"},
        {11, "Niveau 6"},
        {12, "À venir"},
        {14, "Niveau"},
        {15, "Rapidité"},
        {16, "Puissance"},
        {17, "Défense"},
        {18, "Santé"},
        {19, "Content"},
        {20, "Affamé"},
        {21, "Fichier Enregistrer 1"},
        {22, "Fichier Enregistrer 2"},
        {23, "Fichier Enregistrer 3"},
        {24, "Fichier Enregistrer 4"},
        {25, "Changer le fond"},
        {26, "Changer Boutons"},
        {30, "Du son"},
        {72, "Famille"},
        {74, "Secouez cours Count"},
        {75, "Tapez sur votre droite Glimmet avant l'attaque de l'ennemi frappe à esquiver. Un essai par attaque."},
        {78, "Joue"},
        {79, "Rouge"},
        {80, "Jaune"},
        {81, "Vert"},
        {82, "Bleu"},
        {83, "Mauve"},
        {84, "Bleu Et Mauve"},
        {85, "Noir Et Rouge"},
        {86, "Noir Et Mauve"},
        {87, "Noir Et Vert"},
        {88, "Noir Et Bleu"},
        {89, "Sombre Bleu"},
        {90, "Double Tap de choisir!"},
        {91, "Rejouer"},
        {92, "Accueil"},
    }};
    return table;
}

} // namespace game
