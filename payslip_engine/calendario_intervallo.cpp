/*
 * Lists the day kinds of a run of months by walking it one month at a time. The calendar record is
 * loaded when the year changes and then serves the other months of that year, read from the
 * archive or generated when it is not there. Kinds pile up in a local text that is copied to the
 * caller once, at the end, so a failed open leaves the caller's text as it was.
 */
#include "payslip_engine/calendario_intervallo.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/calendario_lavoro.hpp"
#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"

namespace kal::payslip {

namespace {
namespace cal = pds::calenda;
namespace dip = pds::dip;
constexpr int MESI_MASSIMI = 24;
}  // namespace

int fnOreGiorniCalendarioIntervallo(CalcoloBustaContext* ctx, int primoMese, int primoAnno,
                                    int ultimoMese, int ultimoAnno, char* testo) {
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return 1;
    }
    const char* anagrafica = ctx->anagraficaDipendente;
    const int codiceAnagrafica = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
    const int codice = fnCodiceCalendarioDipendente(ctx, codiceAnagrafica);
    const std::size_t lunghezza = static_cast<std::size_t>(calenda.lunghezzaRecord());
    // Sized for the longer of the archive's record and the descriptor's, because the read fills
    // the first length while the field accessors rely on the second.
    std::vector<char> record(std::max<std::size_t>(lunghezza, cal::tracciato.lunghezza), '\0');
    // The work text: 24 months of 42 cells, blanks where no day was written.
    std::string lavoro(static_cast<std::size_t>(MESI_MASSIMI * cal::CELLE_MESE), ' ');
    std::size_t scritti = 0;
    int annoLetto = 0;
    bool standard = false;
    // The count n caps the walk at 24 months, which keeps the writes inside the work text.
    // November 2023 to February 2024 makes four passes and loads two years, at n = 0 and n = 2. A
    // first month after the last one gives no passes and copies nothing.
    for (int anno = primoAnno, mese = primoMese, n = 0;
         n < MESI_MASSIMI && (anno < ultimoAnno || (anno == ultimoAnno && mese <= ultimoMese));
         ++n) {
        if (anno != annoLetto) {
            std::fill(record.begin(), record.end(), '\0');
            pds::setIntero(record.data(), cal::CA_CODICE, codice);
            pds::setIntero(record.data(), cal::CA_ANNO, anno);
            standard = calenda.leggiEsatto(std::span<char>(record.data(), lunghezza)) != 0;
            if (standard)
                fnCreaCalendarioStandard(anno,
                                         fnCalendarioHaGiorniS(ctx, codiceAnagrafica) == 1 ? 1 : 2,
                                         0, 0, record.data());
            annoLetto = anno;
        }
        // The patron saint of the company falls in a stored calendar only.
        std::vector<char> copia(record);
        if (!standard)
            labor::svc5::sbSettaFestivitaSantoPatronoW32(copia.data(), ctx->recordDitta, mese,
                                                         anagrafica, -1, -1);
        const std::string_view celle = pds::testo(copia.data(), cal::CA_GRIGLIA, mese - 1);
        // Cells marked 'N', blank or zero are dropped, so the kinds stand side by side and a
        // position in the text counts days, not grid cells.
        for (char c : celle)
            if (c != 'N' && c != ' ' && c != '\0') lavoro[scritti++] = c;
        if (++mese > 12) {
            mese = 1;
            ++anno;
        }
    }
    // The caller's copy stops at the first blank.
    std::memcpy(testo + 1, lavoro.data(), scritti);
    return 0;
}

}  // namespace kal::payslip
