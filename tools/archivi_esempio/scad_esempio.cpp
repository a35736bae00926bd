// The sample deadlines of the sample company: invoice 15 of 2024 to customer 3 (3,000.00 plus
// 22 % VAT, 3,660.00) in three monthly bank receipts of 1,220.00, the first one collected, and
// invoice 7 of supplier 1 (1,500.00 plus 22 % VAT, 1,830.00) paid by direct remittance.

#include <fmt/format.h>

#include "archive_objects/scadenze/scad.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/uniarc01/scad.hpp"
#include "tools/archivi_esempio/esempi_archivi.hpp"

namespace kal::archivi::esempio {

// Builds the template and the company's archive, then writes the four deadlines through one object
// that is reset for each row.
std::string scriviScadenzeSoggetti(const std::string& radiceDati) {
    for (const std::string& percorso :
         {fmt::format("{}/Cont/Idx/scad", radiceDati),
          fmt::format("{}/Cont/{:05d}/scad", radiceDati, AZIENDA_ESEMPIO)}) {
        const std::string errore = costruisciArchivio(percorso, pds::uniarc01::scad::tracciato);
        if (!errore.empty()) return errore;
    }
    cUniBusSCAD s;
    s.ImpostaCodiceAzienda(AZIENDA_ESEMPIO);
    if (s.OpenArchivio(3, 1, 0) < 0) return "scad non si apre";
    // The amount is text, so it reaches the setter without passing through a binary floating-point
    // number.
    struct Riga {
        int32_t progressivo;
        int32_t lato;  // 1 receivable, 2 payable
        const char* soggetto;
        int32_t codice;
        const char* documento;
        int mese, giorno;
        int32_t posizione;      // 2 paid, 4 open
        int32_t tipoPagamento;  // stored number: 1 direct remittance, 2 bank receipt
        const char* importo;
    };
    constexpr int ANNO = 2024;
    // The first three rows are the instalments of one invoice: same customer, same document,
    // month-end dates. 29 February exists because 2024 is a leap year, so changing ANNO to a
    // common year also means changing those days.
    for (const Riga& r : {
             Riga{1, 1, "C", 3, "15", 1, 31, 2, 2, "1220.00"},
             Riga{2, 1, "C", 3, "15", 2, 29, 4, 2, "1220.00"},
             Riga{3, 1, "C", 3, "15", 3, 31, 4, 2, "1220.00"},
             Riga{4, 2, "F", 1, "7", 2, 29, 4, 1, "1830.00"},
         }) {
        s.SetDefault(true);
        // The progressive alone is the key, with no side or subject in it. That is why the
        // supplier's row continues with 4 after the customer's 1 to 3: restarting at 1 would
        // repeat a key.
        s.SetKey0(r.progressivo);
        s.ImpostaFldScadenzaAttivaPassiva(r.lato);
        s.ImpostaFldTipoSoggetto(r.soggetto);
        s.ImpostaFldSoggettoCodice(r.codice);
        s.ImpostaFldNumeroDocumento(r.documento);
        s.ImpostaFldAnnoDocumento(ANNO);
        // Both invoices bear the date 15 January 2024, and only the due date comes from the row.
        // Dates are handed over as day numbers, not as text.
        s.ImpostaFldDataDocumento(core::numeroGiorno(ANNO, 1, 15));
        s.ImpostaFldDataScadenza(core::numeroGiorno(ANNO, r.mese, r.giorno));
        s.ImpostaFldPosizione(r.posizione);
        s.ImpostaFldTipoScadenza(r.tipoPagamento);
        s.ImpostaFldImportoScadenza(r.importo);
        if (s.Save(2) != 0) return fmt::format("scadenza {} non scritta", r.progressivo);
    }
    s.CloseArchivio();
    // A save that returned 0 is not the last word: errors recorded by the class, closing included,
    // still make the writer fail.
    if (s.Error()->ErrorCount() != 0) return s.Error()->Voci()[0].membro;
    return {};
}

}  // namespace kal::archivi::esempio
