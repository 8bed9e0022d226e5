/*
 * Supplies the Portuguese texts as a constant table that findStringTable reaches through its code.
 */
#include "game/text/StringTables.hpp"

namespace game {

const StringTable& portugueseStrings()
{
    // Saved settings must hold exactly po; a value such as pt matches no table and gives English.
    // Changing this code would therefore send players who saved it back to English. Number 72 is
    // stored at index 71, while the unlisted 73 reads as empty text.
    static constexpr StringTable table{"po", {
        {1, "Maçã"},
        {2, "Pizza"},
        {6, "Nível 1"},
        {7, "Nível 2"},
        {8, "Nível 3"},
        {9, "Nível 4"},
        {10, "Nível 5"},
        {11, "Nível 6"},
        {12, "Em breve"},
        {14, "Nível"},
        {15, "Velocidade"},
        {16, "Poder"},
        {17, "Defesa"},
        {18, "Saúde"},
        {19, "Feliz"},
        {20, "faminto"},
        {21, "Salvar Arquivo 1"},
        {22, "Salvar Arquivo 2"},
        {23, "Salvar Arquivo 3"},
        {24, "Salvar Arquivo 4"},
        {25, "Mude o fundo"},
        {26, "Alterar Botões"},
        {30, "Som"},
        {72, "Família"},
        {74, "Agite Durante 'Count'"},
        {75, "Toque no seu direito Glimmet antes do ataque inimigo atinge de se esquivar. Um tentar por ataque."},
        {78, "Reprodução"},
        {79, "Vermelho"},
        {80, "Amarelo"},
        {81, "Verde"},
        {82, "Azul"},
        {83, "Roxo"},
        {84, "Azul e Roxo"},
        {85, "Preto e Vermelho"},
        {86, "Preto e Roxo"},
        {87, "Preto e Verde"},
        {88, "Preto e Azul"},
        {89, "Escuro Azul"},
        {90, "Double Tap para escolher!"},
        {91, "Repetição"},
        {92, "Início"},
    }};
    return table;
}

} // namespace game
