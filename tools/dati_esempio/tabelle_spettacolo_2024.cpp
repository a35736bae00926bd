#include "tools/dati_esempio/tabelle_spettacolo_2024.hpp"

#include "platform/base/file.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/enpals.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/record.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

namespace {

using core::Dec;
using pds::Record;

Dec importo(const char* testo) {
    return *Dec::daTesto(testo);
}

// The fund's 2024 figures for the workers first insured from 1996, on the annual ceilings: the
// pensionable ceiling of art. 2 c. 18 L. 335/95, 119,650.00; the further 1 % of art. 3-ter
// D.L. 384/92 that the worker owes above the first pension band, 55,008.00 a year (176.31 a day
// over the fund's conventional year of 312 days), up to the ceiling; the worker's solidarity
// contribution of 0.50 % above the ceiling that D.Lgs. 175/2023 charges from 2024 (the company
// owes none above it).
Record fondo2024() {
    namespace en = pds::enpals;
    Record r(en::tracciato);
    r.setTesto(en::EN_TIPO, "M");
    r.setIntero(en::EN_ANNO, 2024);
    r.setDec(en::EN_ALIQUOTA_AGGIUNTIVO, importo("1"));
    r.setDec(en::EN_ALIQUOTA_SOLIDARIETA_AZIENDA, Dec{});
    r.setDec(en::EN_ALIQUOTA_SOLIDARIETA_DIPENDENTE, importo("0.50"));
    r.setDec(en::EN_MASSIMALE_ANNUO_IVS, importo("119650"));
    r.setDec(en::EN_SOGLIA_ANNUA_AGGIUNTIVO, importo("55008"));
    r.setDec(en::EN_LIMITE_ANNUO_AGGIUNTIVO, importo("119650"));
    r.setDec(en::EN_SOGLIA_GIORNALIERA_AGGIUNTIVO, importo("176.31"));
    return r;
}

// The entertainment sector: its row 0 is the fund's (the body's code "0001"), on the pay subject
// to contributions (no element of the pay chosen, rates per cent), computed on the annual
// ceilings (base kind '0'): the pension (IVS) 33 %, of which the worker's 9.19 %. The row names
// no declaration item of its own: the fund's pension is declared with the worker's contribution.
std::vector<Record> settoreSpettacolo(int settore) {
    namespace tb = pds::tabae;
    Record a(tb::tracciato);
    a.setTesto(tb::TB_TIPO, "A");
    a.setIntero(tb::TB_SETTORE, settore);
    a.setTesto(tb::TB_DESCRIZIONE_ENTE, "FPLS IVS");
    a.setTesto(tb::TB_CODICE_ENTE_MAPPATO, "0001");
    a.setDec(tb::TB_ALIQUOTA_ENTE, importo("33"));
    a.setDec(tb::TB_ALIQUOTA_LAVORATORE, importo("9.19"));
    a.setTesto(tb::TB_RIGA_TIPO_IMPONIBILE, "0");
    a.setTesto(tb::TB_RIGA_TIPO_ALIQUOTA, "P");
    Record b(tb::tracciato);
    b.setTesto(tb::TB_TIPO, "B");
    b.setIntero(tb::TB_SETTORE, settore);
    return {a, b};
}

}  // namespace

int scriviTabelleSpettacolo2024(int settore) {
    int esito =
        generatore::scriviArchivio("/usr/pag/base/enpals", pds::enpals::tracciato, {fondo2024()});
    // No relief of the fund's contributions for the sample's worker: the table exists, empty
    // when the installation holds none (reliefs written for other workers are kept).
    if (!base::Exists("/usr/pag/base/ageali.dat"))
        esito |= generatore::scriviArchivio("/usr/pag/base/ageali", pds::ageali::tracciato, {});
    generatore::Scrittore s("/usr/pag/base/tabae");
    for (const Record& r : settoreSpettacolo(settore))
        if (!s.aggiungi(r)) break;
    esito |= s.esito();
    return esito == 0 ? 0 : 1;
}

}  // namespace kal::strumenti
