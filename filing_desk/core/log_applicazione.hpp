#pragma once
// The one application logger of the desk: every object of the library writes its "- IN" /
// "- OUT" / "- Errore" traces through it. It is created on first use, on the log "log_Pag" of the
// area "Pag", and released by the job classes when they end; the next trace creates a new one.

#include <string_view>

#include "filing_desk/core/log_procedura.hpp"

namespace kal::desk {

LogProcedura& fnLogApplicazione();
void sbRilasciaLogApplicazione();

// One trace: the object's type name, a point, the procedure and the text that follows
// ("cLavMenTe", "Show", " - IN" gives "cLavMenTe.Show - IN").
void sbTraccia(std::string_view oggetto, std::string_view procedura, std::string_view testo);

}  // namespace kal::desk
