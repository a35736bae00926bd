/*
 * Counts the hours of the payslip's month from the employee's calendar and takes off the rows
 * whose item belongs to class RETFIG. The calendar record is found by the employee's hours code
 * and the payslip's year, and the patron saint is applied to it before the days are added up. The
 * payslip's daily hours turn the day count into hours and also convert the rows not kept in hours.
 */
#include "payslip_engine/regole_comuni/quota_cassa_edile_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_calendario.hpp"
#include "payslip_engine/contesto/archivio_causali.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cal = pds::calenda;
namespace di = pds::dip;

bool definizione(int causale, char* record) {
    return labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA, record, 0) == 1;
}

}  // namespace

int fnOreCalendarioAziendale(CalcoloBustaContext* ctx, const char* ditta, const char* anagrafica,
                             const char* busta, char* ore) {
    Dec{}.salva(ore, 7);
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s", calenda.errore(),
                      ARCHIVIO_CALENDA);
        sbErroreBusta(99, testo);
        return 1;
    }
    // Never smaller than DIMENSIONE_RECORD, even when the archive's own records are shorter; the
    // read below uses the archive's length.
    std::vector<char> record(
        static_cast<std::size_t>(std::max(calenda.lunghezzaRecord(), DIMENSIONE_RECORD)), '\0');
    pds::setIntero(record.data(), cal::CA_CODICE, pds::intero(anagrafica, di::DIP_CODICE_ORARIO));
    pds::setIntero(record.data(), cal::CA_ANNO, pds::intero(busta, bu::BU_ANNO));
    const int mese = pds::intero(busta, bu::BU_MESE);
    Dec totale;
    // The month is checked first because `mese - 1` indexes the monthly counts. A month out of
    // range or a calendar not found leaves 0 hours and still returns 0, so only the opening error
    // shows in the result.
    if (mese >= 1 && mese <= 12 &&
        calenda.leggiEsatto(std::span<char>(
            record.data(), static_cast<std::size_t>(calenda.lunghezzaRecord()))) == 0) {
        labor::svc5::sbSettaFestivitaSantoPatronoW32(record.data(), ditta, mese, anagrafica, -1,
                                                     -1);
        const int m = mese - 1;
        const int giorni = pds::intero(record.data(), cal::CA_LAVORATIVI, m) +
                           pds::intero(record.data(), cal::CA_FESTIVI, m) +
                           pds::intero(record.data(), cal::CA_4_NOVEMBRE, m) +
                           pds::intero(record.data(), cal::CA_GIORNI_R, m);
        const Dec oreGiorno = dec(busta, bu::BU_ORE_GIORNALIERE);
        // With 22 working days and 4 holidays at 8 hours this gives 26 * 8 = 208.
        totale = Dec::daIntero(giorni) * oreGiorno;
        std::vector<char> def(DIMENSIONE_RECORD, '\0');
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            const char* r = ctx->righeCausali[n];
            if (!definizione(codiceRiga(ctx, n), def.data()) ||
                !pds::inizia(def.data(), ca::CA_CLASSE, "RETFIG"))
                continue;
            // Rows in 'H' are already hours; any other unit is taken as days. From 208, a row of 4
            // hours and one of 2 days at 8 hours leave 208 - 4 - 16 = 188.
            totale -= unita(r) == 'H' ? quantita(r) : quantita(r) * oreGiorno;
        }
    }
    totale.salva(ore, 7);
    return 0;
}

}  // namespace kal::payslip
