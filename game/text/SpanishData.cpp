/*
 * Supplies the Spanish texts as a constant table that findStringTable reaches through its code.
 */
#include "game/text/StringTables.hpp"

namespace game {

const StringTable& spanishStrings()
{
    // The code is sp, and a saved es would match no table and give English. Rows are placed by
    // number, so 78 goes to index 77 although far fewer rows precede it. Replacing a text is free
    // of side effects, but renumbering one moves it for the screens that read it.
    static constexpr StringTable table{"sp", {
        {1, "Manzana"},
        {2, "Pizza"},
        {6, "Nivel 1"},
        {7, "Nivel 2"},
        {8, "Nivel 3"},
        {9, "Nivel 4"},
        {10, "Nivel 5"},
        {11, "Nivel 6"},
        {12, "Próximamente"},
        {14, "Nivel"},
        {15, "Velocidad"},
        {16, "Energía"},
        {17, "Defensa"},
        {18, "Salud"},
        {19, "Feliz"},
        {20, "Hambriento"},
        {21, "Guardar archivo 1"},
        {22, "Guardar archivo 2"},
        {23, "Guardar archivo 3"},
        {24, "Guardar archivo 4"},
        {25, "Cambiar el fondo"},
        {26, "Cambiar Botones"},
        {30, "Sonar"},
        {72, "Familia"},
        {74, "Agite Durante 'Count'"},
        {75, "Toque su derecha Glimmet antes del ataque enemigo golpea a esquivar. Uno tratan por ataque."},
        {78, "Jugar"},
        {79, "Rojo"},
        {80, "Amarillo"},
        {81, "Verde"},
        {82, "Azul"},
        {83, "Morado"},
        {84, "Azul y Morado"},
        {85, "Negro y Rojo"},
        {86, "Negro y Morado"},
        {87, "Negro y Verde"},
        {88, "Negro y Azul"},
        {89, "Oscuro Azul"},
        {90, "Double Tap elegir!"},
        {91, "Repetición"},
        {92, "Casa"},
    }};
    return table;
}

} // namespace game
