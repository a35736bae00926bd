// The sample locked causals of the accounting base folder (a sales invoice, a purchase invoice, a
// credit note of sale and a transfer between accounts) and the company's remittance lists: three
// bank-receipt lists of 2024 sent as SEPA ISO files.

#include <fmt/format.h>

#include "archive_objects/causali/causali.hpp"
#include "archive_objects/scadenze/distinte.hpp"
#include "platform/descriptors/uniarc01/causali.hpp"
#include "platform/descriptors/uniarc01/distinte.hpp"
#include "tools/archivi_esempio/esempi_archivi.hpp"

namespace kal::archivi::esempio {

namespace {

// Works in Cont/Base, which is shared by the companies, so no company code is set before opening.
std::string scriviCausali(const std::string& radiceDati) {
    for (const std::string& percorso : {fmt::format("{}/Cont/Base/Idx/CausaB", radiceDati),
                                        fmt::format("{}/Cont/Base/CausaB", radiceDati)}) {
        const std::string errore = costruisciArchivio(percorso, pds::uniarc01::causali::tracciato);
        if (!errore.empty()) return errore;
    }
    cUniBusCAUSAB c;
    if (c.OpenArchivio(3, 1, 0) < 0) return "CausaB non si apre";
    // The VAT registers: sales, credit notes of sale, purchases; 0 none.
    constexpr int32_t VENDITE = 1, NOTE_CREDITO_VENDITE = 2, ACQUISTI = 16;
    // A register of 0 means that the causal belongs to no VAT register.
    struct Causale {
        int32_t codice;
        const char* descrizione;
        int32_t registro;
    };
    for (const Causale& r :
         {Causale{1, "FATTURA DI VENDITA", VENDITE},
          Causale{2, "NOTA DI CREDITO A CLIENTE", NOTE_CREDITO_VENDITE},
          Causale{11, "FATTURA DI ACQUISTO", ACQUISTI}, Causale{1000, "GIROCONTO", 0}}) {
        c.SetDefault(true);
        c.ImpostaFldCodice(r.codice);
        c.ImpostaFldDescrizione(r.descrizione);
        // The transfer between accounts, code 1000, skips this call and keeps the register that
        // the defaults gave it.
        if (r.registro != 0) c.ImpostaFldTipoRegistroIVA(r.registro);
        // The lock is worked out from the code and not listed in the table: a causal is locked
        // when its code lies below the first one reserved for users. A row added above that bound
        // is written unlocked.
        c.ImpostaFldCausaleBlindata(r.codice < cUniBusCAUSAB::FirstCodiceUtente());
        if (c.Save(2) != 0) return fmt::format("causale {} non scritta", r.codice);
    }
    c.CloseArchivio();
    // Errors that the class has recorded without a failing return value are caught here, after
    // closing. The text returned is the member named in the first entry.
    if (c.Error()->ErrorCount() != 0) return c.Error()->Voci()[0].membro;
    return {};
}

std::string scriviDistinte(const std::string& radiceDati) {
    // The company number is padded to five digits, so company 12 gives Cont/00012/CNTDIS.
    for (const std::string& percorso :
         {fmt::format("{}/Cont/Idx/CNTDIS", radiceDati),
          fmt::format("{}/Cont/{:05}/CNTDIS", radiceDati, AZIENDA_ESEMPIO)}) {
        const std::string errore = costruisciArchivio(percorso, pds::uniarc01::distinte::tracciato);
        if (!errore.empty()) return errore;
    }
    cUniBusCNTDIS d;
    // The archive lies in the company's own folder, so the company is set before opening.
    d.ImpostaCodiceAzienda(AZIENDA_ESEMPIO);
    if (d.OpenArchivio(3, 1, 0) < 0) return "CNTDIS non si apre";
    constexpr int32_t ANNO = 2024, SEPA_ISO = 3, INDIRIZZO_SEDE = 1;
    // Year and number are set as ordinary fields, with no SetKey0 call. The three lists have equal
    // contents apart from the number.
    for (int32_t numero = 1; numero <= 3; ++numero) {
        d.SetDefault(true);
        d.ImpostaFldAnno(ANNO);
        d.ImpostaFldNumero(numero);
        d.ImpostaFldIndirizzoAzienda(INDIRIZZO_SEDE);
        d.ImpostaFldPrioritaPIva(false);
        d.ImpostaFldFormatoDisposizione(SEPA_ISO);
        d.ImpostaFldFormatoRid(SEPA_ISO);
        if (d.Save(2) != 0) return fmt::format("distinta {} non scritta", numero);
    }
    d.CloseArchivio();
    if (d.Error()->ErrorCount() != 0) return d.Error()->Voci()[0].membro;
    return {};
}

}  // namespace

// The remittance lists are written only if the causals succeeded, and the text of the first
// failure is passed on unchanged.
std::string scriviCausaliEDistinte(const std::string& radiceDati) {
    std::string errore = scriviCausali(radiceDati);
    if (errore.empty()) errore = scriviDistinte(radiceDati);
    return errore;
}

}  // namespace kal::archivi::esempio
