/*
 * Scans the payslip's 'C' rows for those that matter to the TFR steps and answers with either a
 * flag or a number. Both modes share one loop, which relies on the rows being compact because it
 * ends at the first free one. The mode decides which personalisations are looked for and what the
 * return value means.
 */
#include "payslip_engine/regole_comuni/riga_evento_tfr.hpp"

#include <cctype>
#include <string_view>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"

namespace kal::payslip {

namespace rcb = pds::riga_causale_busta;

namespace {

// The number at the start of the text, after any blanks; 0 when there is none.
int numeroDelTesto(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    bool negativo = false;
    // The sign is consumed here and applied after the digits: "-12 mesi" gives -12, since reading
    // stops at the first character that is not a digit.
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
    long n = 0;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) != 0; ++i)
        n = n * 10 + (t[i] - '0');
    return static_cast<int>(negativo ? -n : n);
}

}  // namespace

int fnEsisteRigaEventoTFR(const CalcoloBustaContext* ctx, int modo) {
    if (modo != 0 && modo != 1) return 0;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        // Code 0 marks a free row; a used row placed after a gap would not be seen.
        if (codiceRiga(ctx, n) == 0) break;
        const char* r = riga(ctx, n);
        if (pds::lettera(r, rcb::RCB_TIPO) != 'C') continue;
        const std::string_view p = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
        if (modo == 0) {
            if (p == "MCAREN" || p.substr(0, 5) == "INFED" || p.substr(0, 5) == "INFGA") return 1;
        } else if (p.substr(0, 5) == "ASTFR") {
            // The first ASTFR row decides, even when its text yields 0; later ones are not read.
            return numeroDelTesto(pds::testo(r, rcb::RCB_TESTO_134));
        }
    }
    return 0;
}

}  // namespace kal::payslip
