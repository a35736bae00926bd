#include "tools/dati_esempio/tabelle_fondi_dirigenti_2024.hpp"

#include <string>

#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/foncau.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

namespace {

using core::Dec;
using pds::Record;
namespace tb = pds::tabae;

// A record added to a table, or rewritten when the table holds it already.
int scrivi(const char* archivio, const Record& r) {
    isam::ArchivioAperto a(archivio, 'u', 'm');
    if (!a) return 1;
    std::string letto = r.immagine();
    if (a.leggiEsatto(letto) == 0) return a.riscrivi(r.immagine()) == 0 ? 0 : 1;
    return a.aggiungi(r.immagine()) == 0 ? 0 : 1;
}

// A managers' fund of the sector that applies to the base payslips (not to the additional ones),
// whose company amount bears the solidarity contribution and is not income of the manager (the
// year's contributions to a health fund, FASI's 3,300.00, stay within the 3,615.20 of art. 51
// c.2 a) TUIR).
void fondo(Record& b, int k, const char* descrizione, char tipo) {
    b.setTesto(tb::TB_B_DESCRIZIONE_RITENUTA, descrizione, k);
    b.setTesto(tb::TB_B_CARATTERE, std::string(1, tipo), k);
    b.setTesto(tb::TB_B_APPLICAZIONE_FONDO, "S", 4 * k);
    b.setTesto(tb::TB_B_RITENUTA_TFR, "N", k);
    b.setIntero(tb::TB_ALIQUOTA_TCOSOL, SOLIDARIETA_FONDO_SANITARIO, k);
}

// PREVINDAI as the manager's supplementary pension fund (its first fund): the company's and his
// percentages of the month's pay subject to contributions, within the fund's yearly ceiling; the
// company's contributions count with his among those deducted from his income, up to the yearly
// limit; the company's bear the solidarity contribution.
Record previndai(const FondiDirigenti2024& f) {
    namespace fo = pds::fondo;
    Record r(fo::tracciato);
    r.setTesto(fo::FO_TIPO, "S");
    r.setIntero(fo::FO_CODICE, FONDO_PENSIONE_PREVINDAI);
    r.setIntero(fo::FO_SOTTOCODICE, FONDO_PENSIONE_PREVINDAI);
    r.setTesto(fo::FO_BASE_FONDO_1, "2");
    r.setDec(fo::FO_AZIENDA_FONDO_1, f.previndaiAzienda);
    r.setDec(fo::FO_DIPENDENTE_FONDO_1, f.previndaiDirigente);
    r.setTesto(fo::FO_CON_MASSIMALE_1, "S");
    r.setDec(fo::FO_MASSIMALE_1, f.previndaiMassimaleAnnuo);
    r.setDec(fo::FO_LIMITE_1, f.previndaiMassimaleAnnuo);
    // Charged on the 13th month's payslip too.
    r.setTesto(fo::FO_MENSILITA, "S", 1);
    r.setTesto(fo::FO_AZIENDA_DEDUCIBILE, "S");
    r.setIntero(fo::FO_ALIQUOTA_PRIMA, SOLIDARIETA_FONDO_PENSIONE);
    return r;
}

// The yearly limit of the contributions to supplementary pension funds deducted from the income,
// 5,164.57 (art. 8 c.4 D.Lgs. 252/2005), among the further values of 2024's tax table: what a
// year's contributions pass it by returns to the taxable income.
Record limiteDeduzioneFondi2024() {
    namespace dz = pds::detraz;
    Record r(dz::tracciato);
    r.setTesto(dz::DZ_TIPO, "O");
    r.setIntero(dz::DZ_ANNO, 2024);
    r.setDec(dz::DZ_LIMITE_ESENZIONE_FONDO_PENSIONE, *Dec::daTesto("5164.57"));
    return r;
}

// The code under which the declaration carries a worker's further 1 % of art. 3-ter D.L. 384/92
// on the pay above the first pensionable band (its base and contribution, a debit), and the
// 2024 INPS data that name it for managers and for the other workers, with its rate.
constexpr const char* CODICE_CONTRIBUTO_AGGIUNTIVO = "CA1P";
constexpr int SEZIONE_CONTRIBUTO_AGGIUNTIVO = 103;
// The position's other debit items.
constexpr int SEZIONE_ALTRE_PARTITE_A_DEBITO = 9;

Record codiceContributoAggiuntivo() {
    namespace c = pds::codm10;
    Record r(c::tracciato);
    r.setTesto(c::CDM_CODICE, CODICE_CONTRIBUTO_AGGIUNTIVO);
    r.setTesto(c::CDM_DESCRIZIONE, "Contributo aggiuntivo IVS 1% - art. 3-ter D.L. 384/1992");
    r.setTesto(c::CDM_TIPO, "D");
    r.setTesto(c::CDM_FLAG_IMPONIBILE, "X");
    r.setTesto(c::CDM_FLAG_IMPORTO, "X");
    r.setIntero(c::CDM_SEZIONE, SEZIONE_CONTRIBUTO_AGGIUNTIVO);
    return r;
}

// A solidarity record of the funds: 10 % of the company's contribution, declared every month
// under its code.
Record solidarieta(int codice, const char* codiceDm10, Dec aliquota) {
    namespace ts = pds::tcosol;
    Record s(ts::tracciato);
    s.setTesto(ts::TS_TIPO, "A");
    s.setIntero(ts::TS_CODICE, codice);
    s.setTesto(ts::TS_CODICE_DM10, codiceDm10);
    s.setDec(ts::TS_ALIQUOTA, aliquota);
    s.setTesto(ts::TS_PERIODICITA, "1");
    return s;
}

// The debit code of a solidarity contribution: the base, the amount and the workers it is due
// for.
Record codiceSolidarieta(const char* codice, const char* descrizione) {
    namespace c = pds::codm10;
    Record r(c::tracciato);
    r.setTesto(c::CDM_CODICE, codice);
    r.setTesto(c::CDM_DESCRIZIONE, descrizione);
    r.setTesto(c::CDM_TIPO, "D");
    r.setTesto(c::CDM_FLAG_LAVORATORI, "X");
    r.setTesto(c::CDM_FLAG_IMPONIBILE, "X");
    r.setTesto(c::CDM_FLAG_IMPORTO, "X");
    r.setIntero(c::CDM_SEZIONE, SEZIONE_ALTRE_PARTITE_A_DEBITO);
    return r;
}

int datiInpsContributoAggiuntivo2024() {
    namespace di = pds::dinps;
    isam::ArchivioAperto dinps("/usr/pag/base/dinps", 'u', 'm');
    if (!dinps) return 1;
    Record chiave(di::tracciato);
    chiave.setTesto(di::DI_TIPO, "A");
    chiave.setIntero(di::DI_ANNO, 2024);
    std::string r = chiave.immagine();
    if (dinps.leggiEsatto(r) != 0) return 1;
    pds::setTesto(r.data(), di::DI_CODICE_D2, CODICE_CONTRIBUTO_AGGIUNTIVO, 0);
    pds::setTesto(r.data(), di::DI_CODICE, CODICE_CONTRIBUTO_AGGIUNTIVO, 0);
    pds::setDec(r.data(), di::DI_ALIQUOTA_BUSTA, Dec::daIntero(1));
    return dinps.riscrivi(r) == 0 ? 0 : 1;
}

}  // namespace

int scriviFondiDirigenti2024() {
    const FondiDirigenti2024 f;
    Record a(tb::tracciato);
    a.setTesto(tb::TB_TIPO, "A");
    a.setIntero(tb::TB_SETTORE, SETTORE_DIRIGENTI_INDUSTRIA);
    Record b(tb::tracciato);
    b.setTesto(tb::TB_TIPO, "B");
    b.setIntero(tb::TB_SETTORE, SETTORE_DIRIGENTI_INDUSTRIA);
    // The record 'B' reads as amounts the bytes that a record 'A' holds as texts: every amount of
    // the eight funds starts at zero, not blank.
    for (int k = 0; k < 8; ++k)
        for (const pds::Campo& importo : tb::TB_IMPORTI_B)
            b.setDec(importo, Dec{}, k);
    // FASI: fixed amounts every third month, whatever the pay.
    fondo(b, FONDO_FASI, "FASI", 'F');
    b.setDec(tb::TB_B_DIPENDENTE_FONDO, f.fasiDirigente, FONDO_FASI);
    b.setDec(tb::TB_B_AZIENDA_FONDO, f.fasiAzienda, FONDO_FASI);
    b.setIntero(tb::TB_B_INTERO, 3, FONDO_FASI);
    int esito = scrivi("/usr/pag/base/tabae", a);
    esito |= scrivi("/usr/pag/base/tabae", b);
    esito |= scrivi("/usr/pag/base/tcosol",
                    solidarieta(SOLIDARIETA_FONDO_SANITARIO, "M990", f.solidarieta));
    esito |= scrivi("/usr/pag/base/tcosol",
                    solidarieta(SOLIDARIETA_FONDO_PENSIONE, "M940", f.solidarieta));
    esito |=
        scrivi("/usr/pag/base/codm10", codiceSolidarieta("M940",
                                                         "Contributo solidarieta' 10% previdenza "
                                                         "complementare - dirigenti ex INPDAI"));
    esito |= scrivi("/usr/pag/base/codm10",
                    codiceSolidarieta("M990",
                                      "Contributo solidarieta' 10% altri accantonamenti - "
                                      "dirigenti ex INPDAI"));
    esito |= scrivi("/usr/base/detraz", limiteDeduzioneFondi2024());
    esito |= scrivi("/usr/pag/base/codm10", codiceContributoAggiuntivo());
    esito |= datiInpsContributoAggiuntivo2024();
    // The sample's only supplementary fund: the table is written with it.
    esito |=
        generatore::scriviArchivio("/usr/pag/base/fondo", pds::fondo::tracciato, {previndai(f)});
    // The funds' pay-item map, with no item mapped: the managers' funds post their amounts under
    // their own records of the sector, and a fund of the pay items would map its own items here.
    esito |= generatore::scriviArchivio("/usr/pag/base/foncau", pds::foncau::tracciato, {});
    return esito == 0 ? 0 : 1;
}

}  // namespace kal::strumenti
