// The two wordings of the how-to-play text: the Android one speaks of Glimmets, zentivolving
// and the Zentivolution Chart; every other platform of Glimmetsters, evolving and the
// Evolution Chart. Both cover the same topics in the same order.

#include "game/content/HelpText.hpp"

namespace game::content {

// The result is a view of a string literal, which lasts for the whole run, so a caller may keep it
// without copying and has nothing to release. The compiler joins the quoted pieces with nothing
// between them, so each piece but the last ends in its own space; without it, "form." and the next
// "A" would run together as "form.A".
std::string_view helpText(bool android)
{
    // Each wording is a whole text of its own rather than one text with words swapped in, so a
    // change to a shared topic, such as how dodging works, has to be made in both branches to keep
    // them in step.
    if (android) {
        return "HOW TO PLAY KORVEX. "
               "Play with your Glimmet to level it up, and it will zentivolve into a new form. "
               "A Glimmet zentivolves after it wins a battle or finishes a run once its level is high enough. "
               "Be careful: an unhappy Glimmet may zentivolve into a bad form. "
               "The Zentivolution Chart shows at which levels each Glimmet zentivolves and into what. "
               "White links are happy zentivolutions and red links are unhappy ones. "
               "Check your Glimmet's happiness on the stats card, the first button from the left. "
               "When the happiness bar is filled half way or more, your Glimmet takes the good zentivolution. "
               "Winning battles, playing ZENTI-DASH and eating pizza make your Glimmet happy. "
               "But too much pizza makes it sick and unhappy. The medical button heals it, also after a lost "
               "battle, and it can help a Glimmet that seems unresponsive. "
               "In battle, touch your Glimmet just before an attack hits to dodge it. "
               "Touching it more than once per attack gives no dodge. "
               "Thank you for playing KORVEX!";
    }
    // Reached only when android is false, since the branch above returns. A sentence may span two
    // pieces, as the one about the medical button does at "lost " and "battle", so pieces are not
    // sentences.
    return "HOW TO PLAY KORVEX. "
           "Play with your Glimmetster to level it up, and it will evolve into a new form. "
           "A Glimmetster evolves after it wins a battle or finishes a run once its level is high enough. "
           "Be careful: an unhappy Glimmetster may evolve into a bad form. "
           "The Evolution Chart shows at which levels each Glimmetster evolves and into what. "
           "White links are happy evolutions and red links are unhappy ones. "
           "Check your Glimmetster's happiness on the stats card, the first button from the left. "
           "When the happiness bar is filled half way or more, your Glimmetster takes the good evolution. "
           "Winning battles, playing ZENTI-DASH and eating pizza make your Glimmetster happy. "
           "But too much pizza makes it sick and unhappy. The medical button heals it, also after a lost "
           "battle, and it can help a Glimmetster that seems unresponsive. "
           "In battle, touch your Glimmetster just before an attack hits to dodge it. "
           "Touching it more than once per attack gives no dodge. "
           "Thank you for playing KORVEX!";
}

} // namespace game::content
