// The creatures' base stats and what each level adds: speed, power, defence, HP.
//
// Records grow with the stage (with s = 0 for plimsa up to 5 for zuvai: a base of about
// 10 + 6s + s^2, doubled for HP, and 1 + s/2 per level), so a later form outstrips an earlier one
// at any level. Each family leans one way: fast lines trade defence and HP for speed, strong
// lines speed for power, tough lines speed for defence and HP; the quenlip and ostraVine lines
// and kythrevan stay balanced. The black variants (shadeWick, ostraVine, cindrAlow, duskoRven,
// tenebRaxis, morthAvel) take a tenth more power and a tenth less defence than their base would
// have, and share their base's gains; rubrosk shares quivlet's base. A few per cent of
// variation keeps members of one family from being identical. Only speed (who attacks first)
// and the stats card read these; the damage of every hit comes from the plimsa records alone,
// chosen so that between equals a hit takes about a fifth of the bar at any level from 5 up.

#include "game/home/CatalogueTables.hpp"

namespace game::catalogue {

std::vector<StatRow> baseStatRows()
{
    return {
        {"falquinStats", {9, 13, 10, 18}}, // stage plimsa, strong
        {"quenlipStats", {10, 10, 10, 20}}, // stage plimsa, balanced
        {"ostraVineStats", {10, 11, 9, 20}}, // stage plimsa, balanced
        {"dravolleStats", {7, 10, 13, 25}}, // stage plimsa, tough
        {"tobriskStats", {13, 10, 8, 18}}, // stage plimsa, fast
        {"smerloStats", {13, 10, 9, 18}}, // stage plimsa, fast
        {"cressloStats", {15, 22, 16, 30}}, // stage geFolwen, strong
        {"parvendoStats", {13, 16, 23, 41}}, // stage geFolwen, tough
        {"wendripStats", {22, 17, 14, 30}}, // stage geFolwen, fast
        {"fiddrelStats", {22, 17, 15, 31}}, // stage geFolwen, fast
        {"thuvrelStats", {17, 17, 17, 33}}, // stage geFolwen, balanced
        {"shadeWickStats", {17, 19, 15, 34}}, // stage geFolwen, balanced
        {"pyrondelStats", {25, 26, 26, 52}}, // stage vodrik, balanced
        {"skitrelStats", {23, 34, 24, 46}}, // stage vodrik, strong
        {"mireliskStats", {19, 25, 33, 64}}, // stage vodrik, tough
        {"gillomarStats", {25, 26, 27, 52}}, // stage vodrik, balanced
        {"quivletStats", {33, 26, 23, 48}}, // stage vodrik, fast
        {"esvandrelStats", {20, 25, 33, 66}}, // stage vodrik, tough
        {"cindrAlowStats", {26, 28, 23, 51}}, // stage vodrik, balanced
        {"verdassoStats", {23, 34, 25, 46}}, // stage vodrik, strong
        {"pinnabelStats", {23, 34, 24, 47}}, // stage vodrik, strong
        {"clikkardStats", {34, 26, 22, 47}}, // stage vodrik, fast
        {"plumaretStats", {33, 26, 22, 47}}, // stage vodrik, fast
        {"wispellStats", {34, 26, 23, 47}}, // stage vodrik, fast
        {"brunnockStats", {19, 24, 34, 65}}, // stage vodrik, tough
        {"wulfraneStats", {19, 25, 33, 65}}, // stage vodrik, tough
        {"brontellStats", {38, 38, 38, 72}}, // stage harnaval, balanced
        {"snarliskStats", {33, 48, 34, 67}}, // stage harnaval, strong
        {"duskoRvenStats", {38, 42, 33, 73}}, // stage harnaval, balanced
        {"flarrowenStats", {34, 48, 35, 67}}, // stage harnaval, strong
        {"grivaldeStats", {33, 48, 36, 66}}, // stage harnaval, strong
        {"quorinneStats", {27, 35, 49, 93}}, // stage harnaval, tough
        {"tuskavelStats", {28, 35, 49, 93}}, // stage harnaval, tough
        {"nyrelleStats", {49, 37, 31, 66}}, // stage harnaval, fast
        {"borrakinStats", {28, 35, 48, 95}}, // stage harnaval, tough
        {"pelerathStats", {48, 38, 31, 65}}, // stage harnaval, fast
        {"venspireStats", {34, 48, 35, 66}}, // stage harnaval, strong
        {"liravonneStats", {36, 37, 36, 74}}, // stage harnaval, balanced
        {"holvarinStats", {28, 36, 48, 94}}, // stage harnaval, tough
        {"voltreskaStats", {47, 36, 32, 67}}, // stage harnaval, fast
        {"lumavereStats", {47, 37, 31, 67}}, // stage harnaval, fast
        {"srrvokinStats", {48, 37, 32, 67}}, // stage harnaval, fast
        {"nocthrellStats", {47, 38, 32, 69}}, // stage harnaval, fast
        {"undrevisStats", {37, 37, 37, 73}}, // stage harnaval, balanced
        {"skyvarrenStats", {37, 37, 37, 75}}, // stage harnaval, balanced
        {"sorvelithStats", {64, 50, 41, 89}}, // stage oskarene, fast
        {"caraPexisStats", {65, 51, 42, 90}}, // stage oskarene, fast
        {"ferroBrandStats", {49, 49, 50, 99}}, // stage oskarene, balanced
        {"elowisseStats", {65, 50, 43, 88}}, // stage oskarene, fast
        {"tholgaranStats", {37, 48, 64, 126}}, // stage oskarene, tough
        {"havRestelStats", {46, 65, 46, 92}}, // stage oskarene, strong
        {"osserOthStats", {49, 49, 49, 102}}, // stage oskarene, balanced
        {"solbrEnthStats", {66, 50, 43, 91}}, // stage oskarene, fast
        {"brinDovalStats", {37, 47, 67, 125}}, // stage oskarene, tough
        {"tenebRaxisStats", {51, 55, 44, 103}}, // stage oskarene, balanced
        {"iroNvauntStats", {65, 67, 64, 130}}, // stage zuvai, balanced
        {"lorrodelStats", {59, 83, 61, 115}}, // stage zuvai, strong
        {"morthAvelStats", {66, 73, 57, 131}}, // stage zuvai, balanced
        {"cobalTrixStats", {49, 62, 82, 166}}, // stage zuvai, tough
        {"fanghOltStats", {57, 84, 61, 117}}, // stage zuvai, strong
        {"vastrokaNeStats", {85, 64, 57, 120}}, // stage zuvai, fast
        {"kythrevanStats", {67, 67, 63, 127}}, // stage zuvai, balanced
        {"eggStats", {2, 2, 4, 10}}, // the six eggs
        {"plimsaStats", {10, 2, 1, 1}}, // battle damage
    };
}

std::vector<StatRow> levelGainRows()
{
    return {
        {"falquinLevelAdd", {0.9, 1.3, 0.9, 1.8}}, // stage plimsa, strong
        {"quenlipLevelAdd", {1, 1, 1, 2}}, // stage plimsa, balanced
        {"dravolleLevelAdd", {0.8, 1, 1.3, 2.5}}, // stage plimsa, tough
        {"tobriskLevelAdd", {1.3, 1, 0.8, 1.8}}, // stage plimsa, fast
        {"smerloLevelAdd", {1.3, 1, 0.8, 1.8}}, // stage plimsa, fast
        {"cressloLevelAdd", {1.4, 1.9, 1.4, 2.7}}, // stage geFolwen, strong
        {"parvendoLevelAdd", {1.1, 1.5, 2, 3.7}}, // stage geFolwen, tough
        {"wendripLevelAdd", {2, 1.5, 1.3, 2.7}}, // stage geFolwen, fast
        {"fiddrelLevelAdd", {1.9, 1.5, 1.3, 2.6}}, // stage geFolwen, fast
        {"thuvrelLevelAdd", {1.5, 1.5, 1.5, 3}}, // stage geFolwen, balanced
        {"pyrondelLevelAdd", {2, 2, 2, 3.9}}, // stage vodrik, balanced
        {"skitrelLevelAdd", {1.8, 2.6, 1.9, 3.7}}, // stage vodrik, strong
        {"mireliskLevelAdd", {1.5, 1.9, 2.6, 4.9}}, // stage vodrik, tough
        {"gillomarLevelAdd", {2, 2, 2.1, 3.9}}, // stage vodrik, balanced
        {"rubroskLevelAdd", {1.8, 2.6, 1.8, 3.7}}, // stage vodrik, strong
        {"quivletLevelAdd", {2.6, 2, 1.7, 3.6}}, // stage vodrik, fast
        {"esvandrelLevelAdd", {1.5, 1.9, 2.7, 5}}, // stage vodrik, tough
        {"verdassoLevelAdd", {1.8, 2.7, 1.9, 3.6}}, // stage vodrik, strong
        {"pinnabelLevelAdd", {1.8, 2.6, 1.9, 3.6}}, // stage vodrik, strong
        {"clikkardLevelAdd", {2.6, 2, 1.7, 3.5}}, // stage vodrik, fast
        {"plumaretLevelAdd", {2.5, 2, 1.7, 3.6}}, // stage vodrik, fast
        {"wispellLevelAdd", {2.6, 2, 1.7, 3.5}}, // stage vodrik, fast
        {"brunnockLevelAdd", {1.5, 1.9, 2.6, 4.9}}, // stage vodrik, tough
        {"wulfraneLevelAdd", {1.5, 1.9, 2.6, 4.9}}, // stage vodrik, tough
        {"brontellLevelAdd", {2.5, 2.5, 2.5, 5.1}}, // stage harnaval, balanced
        {"snarliskLevelAdd", {2.3, 3.2, 2.3, 4.6}}, // stage harnaval, strong
        {"flarrowenLevelAdd", {2.3, 3.3, 2.4, 4.4}}, // stage harnaval, strong
        {"grivaldeLevelAdd", {2.2, 3.2, 2.3, 4.5}}, // stage harnaval, strong
        {"quorinneLevelAdd", {1.9, 2.4, 3.2, 6.4}}, // stage harnaval, tough
        {"tuskavelLevelAdd", {1.9, 2.4, 3.2, 6.4}}, // stage harnaval, tough
        {"nyrelleLevelAdd", {3.3, 2.6, 2.2, 4.5}}, // stage harnaval, fast
        {"borrakinLevelAdd", {1.9, 2.4, 3.3, 6.3}}, // stage harnaval, tough
        {"pelerathLevelAdd", {3.3, 2.5, 2.2, 4.4}}, // stage harnaval, fast
        {"venspireLevelAdd", {2.3, 3.3, 2.4, 4.4}}, // stage harnaval, strong
        {"liravonneLevelAdd", {2.4, 2.6, 2.5, 5.1}}, // stage harnaval, balanced
        {"holvarinLevelAdd", {1.9, 2.3, 3.3, 6.4}}, // stage harnaval, tough
        {"voltreskaLevelAdd", {3.2, 2.5, 2.1, 4.5}}, // stage harnaval, fast
        {"lumavereLevelAdd", {3.2, 2.5, 2.1, 4.5}}, // stage harnaval, fast
        {"srrvokinLevelAdd", {3.3, 2.5, 2.1, 4.5}}, // stage harnaval, fast
        {"nocthrellLevelAdd", {3.3, 2.5, 2.1, 4.4}}, // stage harnaval, fast
        {"undrevisLevelAdd", {2.5, 2.4, 2.5, 5.1}}, // stage harnaval, balanced
        {"skyvarrenLevelAdd", {2.4, 2.5, 2.5, 5.1}}, // stage harnaval, balanced
        {"sorvelithLevelAdd", {3.9, 2.9, 2.6, 5.3}}, // stage oskarene, fast
        {"caraPexisLevelAdd", {3.9, 3.1, 2.6, 5.4}}, // stage oskarene, fast
        {"ferroBrandLevelAdd", {2.9, 3.1, 3.1, 5.9}}, // stage oskarene, balanced
        {"elowisseLevelAdd", {4, 3, 2.5, 5.3}}, // stage oskarene, fast
        {"tholgaranLevelAdd", {2.2, 2.8, 4, 7.4}}, // stage oskarene, tough
        {"havRestelLevelAdd", {2.7, 3.9, 2.9, 5.4}}, // stage oskarene, strong
        {"osserOthLevelAdd", {3.1, 3, 3.1, 6}}, // stage oskarene, balanced
        {"solbrEnthLevelAdd", {3.8, 3, 2.5, 5.3}}, // stage oskarene, fast
        {"brinDovalLevelAdd", {2.3, 2.8, 4, 7.5}}, // stage oskarene, tough
        {"iroNvauntLevelAdd", {3.4, 3.4, 3.5, 6.8}}, // stage zuvai, balanced
        {"lorrodelLevelAdd", {3.2, 4.7, 3.3, 6.4}}, // stage zuvai, strong
        {"cobalTrixLevelAdd", {2.6, 3.4, 4.6, 9}}, // stage zuvai, tough
        {"fanghOltLevelAdd", {3.2, 4.6, 3.4, 6.4}}, // stage zuvai, strong
        {"vastrokaNeLevelAdd", {4.7, 3.5, 3, 6.4}}, // stage zuvai, fast
        {"kythrevanLevelAdd", {3.5, 3.4, 3.5, 6.8}}, // stage zuvai, balanced
        {"eggLevelAdd", {0.5, 0.5, 0.5, 1}}, // the six eggs
        {"plimsaLevelAdd", {1, 2, 1, 1.7}}, // battle damage
    };
}

} // namespace game::catalogue
