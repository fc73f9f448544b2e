/*
 * Clears the screen and prints the closing credits, then the shared goodbye line, and flushes so
 * that they show at once.
 */
#include "console/thanks.hpp"

#include "console/menu.hpp"

namespace hahmot::volume2 {

void show_thanks(Console& out)
{
    out.clear_screen();
    out.put_text("\nKiitokset\n");
    out.put_text("---------\n");
    out.put_text("\n");
    out.put_text("Kaikki pelinjohtajat &\n");
    out.put_text("kaikki pelaajat\n");
    out.put_text("\n\n");
    out.put_text(goodbye_line);
    out.flush();
}

}  // namespace hahmot::volume2
