#include "tools/dati_esempio/dirigente_esempio.hpp"

#include <string>

#include "platform/base/codici_fiscali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "tools/dati_esempio/righe_contratto.hpp"
#include "tools/dati_esempio/tabelle_fondi_dirigenti_2024.hpp"

namespace kal::strumenti {

namespace {

using core::Dec;
using pds::Record;

constexpr int DIRIGENTE = 3;
constexpr const char* ARCHIVIO_DIP = "/usr/pag/0001/dip";
// The managers' contract in the payroll's contract table, its letter and its one level.
constexpr const char* CONTRATTO_DIRIGENTI = "03";
constexpr const char* LETTERA_DIRIGENTI = "D";
constexpr const char* LIVELLO_DIRIGENTE = "DIR";
constexpr const char* CODICE_PROPRIO_DIRIGENTI = "003";
constexpr const char* CODICE_CNEL_DIRIGENTI = "V012";

Dec importo(const char* testo) {
    return *Dec::daTesto(testo);
}

// A record added to a table, or rewritten when the table holds it already.
int scrivi(const char* archivio, const Record& r) {
    isam::ArchivioAperto a(archivio, 'u', 'm');
    if (!a) return 1;
    std::string letto = r.immagine();
    if (a.leggiEsatto(letto) == 0) return a.riscrivi(r.immagine()) == 0 ? 0 : 1;
    return a.aggiungi(r.immagine()) == 0 ? 0 : 1;
}

int contrattoNumerico() {
    return codiceNumericoContratto(CONTRATTO_DIRIGENTI);
}

// The contract: monthly pay on 40 hours a week, 173 a month (the 13th month is the manager's
// master's, as the clerks' is). The table's own code of the contract, and its code in CNEL's
// archive of national contracts, which the UniEmens file declares: V012, the contract of the
// managers of companies producing goods and services (the industry managers').
Record contratto() {
    namespace t = pds::tabco;
    Record r(t::tracciato);
    r.setTesto(t::TC_TIPO, "1");
    r.setTesto(t::TC_CONTRATTO, CONTRATTO_DIRIGENTI);
    r.setTesto(t::TC_LIVELLO, LETTERA_DIRIGENTI);
    r.setTesto(t::TC_CODICE_CONTRATTO, CODICE_PROPRIO_DIRIGENTI);
    r.setTesto(t::TC_CODICE_UNIEMENS, CODICE_CNEL_DIRIGENTI);
    r.setTesto(t::TC_DESCRIZIONE, "Dirigenti industria");
    r.setDec(t::TC_ORE_SETTIMANALI, Dec::daIntero(40));
    r.setDec(t::TC_ORE_MESE_CONTRATTO, Dec::daIntero(173));
    r.setDec(t::TC_ORE_GIORNALIERE, Dec::daIntero(8));
    return r;
}

Record livello() {
    return livelloContratto(contrattoNumerico(), LETTERA_DIRIGENTI, 1, LIVELLO_DIRIGENTE,
                            "Dirigente");
}

// The level's monthly minimum from 1 January 2024: the contract's guaranteed yearly minimum of a
// manager, 75,000.00, over its 13 monthly payments.
Record minimo() {
    return minimoLivello(contrattoNumerico(), LETTERA_DIRIGENTI, 1, 1,
                         core::numeroGiorno(2024, 1, 1), PagaDirigente2024{}.minimo, Dec{});
}

// The managers' qualification, a copy of the clerks' (qualification 1) with the manager's
// worker kind ('3'), the pay code of the industry's managers ("D2") and the 2024 INPS rates of
// an industry manager: 35.73 % in all (pension 33 %, family allowances 0.68, maternity 0.24,
// NASpI 1.31 and 0.30, TFR guarantee fund 0.20; no wage supplement and no sickness), of which
// the manager's 9.19 % is all pension.
int qualificaDirigenti() {
    namespace tq = pds::tabqu;
    isam::ArchivioAperto tabqu("/usr/pag/base/tabqu", 'u', 'm');
    if (!tabqu) return 1;
    Record chiave(tq::tracciato);
    chiave.setTesto(tq::TQ_TIPO, "2");
    chiave.setIntero(tq::TQ_CODICE, 1);
    std::string r = chiave.immagine();
    if (tabqu.leggiEsatto(r) != 0) return 1;
    char* q = r.data();
    pds::setIntero(q, tq::TQ_CODICE, QUALIFICA_DIRIGENTI);
    pds::setTesto(q, tq::TQ_DESCRIZIONE, "DIRIGENTI INDUSTRIA");
    pds::setTesto(q, tq::TQ_TIPO_LAVORATORE, "3");
    pds::setTesto(q, tq::TQ_70, "D2");
    pds::setDec(q, tq::TQ_RIFERIMENTO_PRIMO, importo("35.73"));
    pds::setDec(q, tq::TQ_ALIQUOTA_1_BASE, importo("33"));
    pds::setDec(q, tq::TQ_ALIQUOTA_2_BASE, importo("9.19"));
    pds::setDec(q, tq::TQ_ALIQUOTA_LAVORATORE, importo("9.19"));
    std::string letto = r;
    if (tabqu.leggiEsatto(letto) == 0) return tabqu.riscrivi(r) == 0 ? 0 : 1;
    return tabqu.aggiungi(r) == 0 ? 0 : 1;
}

// The manager's master: his contract and level, his pay above the level's minimum, his
// qualification and sector, his pension fund, and his presumed income of the year (13 monthly
// payments), which gives him no deduction for employment income (above 50,000.00).
int anagraficaDirigente() {
    namespace dp = pds::dip;
    isam::ArchivioAperto dip(ARCHIVIO_DIP, 'u', 'm');
    if (!dip) return 1;
    Record chiave(dp::tracciato);
    chiave.setTesto(dp::DIP_TIPO, "A");
    chiave.setIntero(dp::DIP_NUMERO, DIRIGENTE);
    chiave.setIntero(dp::DIP_ANNO, 2024);
    std::string r = chiave.immagine();
    if (dip.leggiEsatto(r) != 0) return 1;
    char* d = r.data();
    const PagaDirigente2024 paga;
    pds::setTesto(d, dp::DIP_CONTRATTO, CONTRATTO_DIRIGENTI);
    pds::setTesto(d, dp::DIP_LIVELLO, LETTERA_DIRIGENTI);
    pds::setTesto(d, dp::DIP_LIVELLO_QUALIFICA, LIVELLO_DIRIGENTE);
    pds::setIntero(d, dp::DIP_PROGRESSIVO_LIVELLO, 1);
    pds::setDec(d, dp::DIP_SUPERMINIMO_PERSONALE, paga.mensile - paga.minimo);
    pds::setIntero(d, dp::DIP_QUALIFICA, QUALIFICA_DIRIGENTI);
    pds::setIntero(d, dp::DIP_SETTORE, SETTORE_DIRIGENTI_INDUSTRIA);
    pds::setIntero(d, dp::DIP_CODICE_FONDO, FONDO_PENSIONE_PREVINDAI);
    pds::setIntero(d, dp::DIP_SOTTOCODICE_FONDO, FONDO_PENSIONE_PREVINDAI);
    pds::setDec(d, dp::DIP_REDDITO_PRESUNTO, paga.mensile * Dec::daIntero(13));
    return dip.riscrivi(r) == 0 ? 0 : 1;
}

}  // namespace

generatore::Dipendente dirigenteEsempio() {
    const generatore::Persona marchetti{DIRIGENTE, "MARCHETTI", "PAOLO",
                                        base::completaCodiceFiscale("MRCPLA68S12H501")};
    generatore::Dipendente d{marchetti, 3};
    d.assunzione = core::numeroGiorno(2016, 5, 2);
    d.retribuzione = PagaDirigente2024{}.mensile;
    d.bustaDalMotore = true;
    return d;
}

int scriviDirigente2024() {
    int esito = scrivi("/usr/pag/base/tabco", contratto());
    esito |= scrivi("/usr/pag/base/tabcoliv", livello());
    esito |= scrivi("/usr/pag/base/tabcoper", minimo());
    esito |= qualificaDirigenti();
    esito |= scriviFondiDirigenti2024();
    esito |= anagraficaDirigente();
    return esito == 0 ? 0 : 1;
}

}  // namespace kal::strumenti
