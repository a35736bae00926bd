#include "tools/generatore/azienda.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/anacin.hpp"
#include "platform/descriptors/base/cauinps.hpp"
#include "platform/descriptors/base/qcom.hpp"
#include "platform/descriptors/base/qterzi.hpp"
#include "platform/descriptors/base/sedinps.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/ateldmag.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/codconbs.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/lavinps.hpp"
#include "platform/descriptors/lav/unitop.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/acctfr.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/busdimd.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditfon.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/inpsmob.hpp"
#include "platform/descriptors/pag/inpsmobd.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/rectfrso.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
// The committed pay items of the finished payslips.
#include "platform/descriptors/pag/buscommit.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/contrmin.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/rbuste.hpp"
#include "tools/generatore/archivi.hpp"
#include "tools/generatore/calendari.hpp"

namespace kal::generatore {

namespace {

using core::Dec;
using pds::Record;

Dec importo(const char* testo) {
    return *Dec::daTesto(testo);
}

// The payslip key (letter, year, employee, month, kind "B", number 0) leads the payslip and each
// of its companions.
struct CampiChiave {
    const pds::Campo &tipo, &anno, &dipendente, &mese, &genere, &numero;
};
void chiaveBusta(Record& r, const CampiChiave& c, const char* lettera, int anno, int dipendente,
                 int mese) {
    r.setTesto(c.tipo, lettera);
    r.setIntero(c.anno, anno);
    r.setIntero(c.dipendente, dipendente);
    r.setIntero(c.mese, mese);
    r.setTesto(c.genere, "B");
    r.setIntero(c.numero, 0);
}

// A worker of the labour area's own registry, declared as an employee of position 1.
Record lavoratoreRegistro(const Persona& p) {
    namespace l = pds::lavdip;
    Record r(l::tracciato);
    r.setTesto(l::LV_TIPO, "A");
    r.setIntero(l::LV_NUMERO, p.numero);
    r.setIntero(l::LV_ANNO, 0);
    r.setTesto(l::LV_COGNOME, p.cognome);
    r.setTesto(l::LV_NOME, p.nome);
    r.setTesto(l::LV_CODICE_LAVORATORE, p.codiceFiscale);
    r.setData(l::LV_DATA_INIZIO, core::numeroGiorno(2023, 6, 1));
    r.setTesto(l::LV_COMUNE, "H501");
    r.setIntero(l::LV_POSIZIONE_INPS, 1);
    r.setTesto(l::LV_DICHIARATO, "S", 0);
    return r;
}

Record schedaLavoro(const Persona& p) {
    namespace l = pds::lavdip;
    Record r(l::tracciato);
    r.setTesto(l::LV_TIPO, "A");
    r.setIntero(l::LV_NUMERO, p.numero);
    r.setIntero(l::LV_ANNO, 0);
    r.setTesto(l::LV_COGNOME, p.cognome);
    r.setTesto(l::LV_NOME, p.nome);
    r.setTesto(l::LV_CODICE_LAVORATORE, p.codiceFiscale);
    return r;
}

// The DM10 code of the worker's contribution, a debit: the reconciliation records its amount.
Record codiceContributoLavoratore() {
    namespace c = pds::codm10;
    Record r(c::tracciato);
    r.setTesto(c::CDM_CODICE, "10  ");
    r.setTesto(c::CDM_TIPO, "D");
    return r;
}

// The South decontribution of October 2020 to June 2022, a credit item that stays in the 2024
// table for the arrears of those months: it follows the exemptions of the same years (none of
// their columns is marked), which are other incentives to it.
Record codiceDecontribuzioneSud() {
    namespace c = pds::codm10;
    Record r(c::tracciato);
    r.setTesto(c::CDM_CODICE, "ACAS");
    r.setTesto(c::CDM_DESCRIZIONE, "Decontribuzione Sud - art. 27 D.L. n. 104/2020");
    return r;
}

// The credit codes of the 2024 reduction of the worker's IVS share, one per reduction item of
// the payslip and band: they are declared for each worker with the reduction's base and month,
// and their amounts are the position's credit.
std::vector<Record> codiciRiduzioneIVS() {
    namespace c = pds::codm10;
    const std::pair<const char*, const char*> codici[] = {
        {"L094", "Riduzione quota IVS del lavoratore - mese"},
        {"L095", "Riduzione quota IVS del lavoratore - anticipi 13^"},
        {"L025", "Riduzione quota IVS del lavoratore - ratei 13^"},
        {"L098", "Riduzione maggiorata quota IVS del lavoratore - mese"},
        {"L100", "Riduz. maggiorata quota IVS lavoratore - anticipi 13^"},
        {"L099", "Riduz. maggiorata quota IVS lavoratore - ratei 13^"}};
    std::vector<Record> righe;
    for (const auto& [codice, descrizione] : codici) {
        Record r(c::tracciato);
        r.setTesto(c::CDM_CODICE, codice);
        r.setTesto(c::CDM_DESCRIZIONE, descrizione);
        righe.push_back(r);
    }
    return righe;
}

// The payroll calendar of the part-time clerks' week, Monday to Friday (written with the year's
// other calendars, next to the six-day calendar 0 of the full-timers).
constexpr int CALENDARIO_CINQUE_GIORNI = 1;

// The industry sector of the sector-identification table, which the company's qualification
// points to with the band of its workforce.
constexpr int SETTORE_INDUSTRIA = 1;

// The payroll tables the month's master data read: qualification 1, an office worker, whose
// worker-type letter the month's master data copy into the worker's declaration, in the industry
// sector at the company's workforce band.
Record qualifica(const Azienda& a) {
    namespace q = pds::tabqu;
    Record r(q::tracciato);
    r.setTesto(q::TQ_TIPO, "2");
    r.setIntero(q::TQ_CODICE, a.qualifica);
    r.setTesto(q::TQ_TIPO_LAVORATORE, "2");
    r.setIntero(q::TQ_SETTORE, SETTORE_INDUSTRIA);
    r.setIntero(q::TQ_FASCIA, a.fasciaSettore);
    return r;
}

// The sector-identification table of the industry's clerks: the sector, its three workforce
// bands and, for each band, the element in force from 1 January 2024 with the year's rates: the
// pension (IVS) 33 %, 9.19 % borne by the worker, and the worker's 0.30 % of the extraordinary
// wage supplement above 15 employees. The employer of industry clerks pays no sickness
// contribution (he pays the sick leave himself): the element's sickness rate stays zero.
std::vector<Record> tabellaSettore() {
    namespace is = pds::idsett;
    struct Fascia {
        int numero;
        const char* descrizione;
        int minimo, massimo;
        const char* cigsLavoratore;
    };
    static constexpr Fascia fasce[] = {
        {1, "INDUSTRIA IMPIEGATI (FINO A 15 DIPENDENTI)", 0, 15, "0"},
        {2, "INDUSTRIA IMPIEGATI (DA 16 A 50 DIPENDENTI)", 16, 50, "0.30"},
        {3, "INDUSTRIA IMPIEGATI (OLTRE 50 DIPENDENTI)", 51, 9999, "0.30"}};
    std::vector<Record> righe;
    Record settore(is::tracciato);
    settore.setTesto(is::IS_TIPO, "A");
    settore.setIntero(is::IS_SETTORE, SETTORE_INDUSTRIA);
    settore.setTesto(is::IS_DESCRIZIONE, "INDUSTRIA IMPIEGATI");
    righe.push_back(settore);
    for (const Fascia& f : fasce) {
        Record fascia(is::tracciato);
        fascia.setTesto(is::IS_TIPO, "B");
        fascia.setIntero(is::IS_SETTORE, SETTORE_INDUSTRIA);
        fascia.setIntero(is::IS_FASCIA, f.numero);
        fascia.setTesto(is::IS_DESCRIZIONE, f.descrizione);
        fascia.setIntero(is::IS_FASCIA_MINIMO, f.minimo);
        fascia.setIntero(is::IS_FASCIA_MASSIMO, f.massimo);
        righe.push_back(fascia);
        Record elemento(is::tracciato);
        elemento.setTesto(is::IS_TIPO, "D");
        elemento.setIntero(is::IS_SETTORE, SETTORE_INDUSTRIA);
        elemento.setIntero(is::IS_FASCIA, f.numero);
        elemento.setIntero(is::IS_ELEMENTO, 1);
        elemento.setData(is::IS_DECORRENZA, core::numeroGiorno(2024, 1, 1));
        elemento.setDec(is::IS_ALIQUOTA_IVS, importo("33.00"));
        elemento.setDec(is::IS_ALIQUOTA_IVS_DIPENDENTE, importo("9.19"));
        elemento.setDec(is::IS_ALIQUOTA_CIGS_DIPENDENTE, importo(f.cigsLavoratore));
        elemento.setIntero(is::IS_REQUISITO_MINIMO, f.minimo);
        elemento.setIntero(is::IS_REQUISITO_MASSIMO, f.massimo);
        righe.push_back(elemento);
    }
    return righe;
}

// The company's contract and level in the payroll's contract table: the table's own code of the
// contract, its CNEL code and its weekly hours, which the month's master data declare for the
// workers.
Record contratto(const Contratto& c) {
    namespace t = pds::tabco;
    Record r(t::tracciato);
    r.setTesto(t::TC_TIPO, "1");
    r.setTesto(t::TC_CONTRATTO, c.codice);
    r.setTesto(t::TC_LIVELLO, c.livello);
    if (!c.codiceProprio.empty()) r.setTesto(t::TC_CODICE_CONTRATTO, c.codiceProprio);
    if (!c.codiceCnel.empty()) r.setTesto(t::TC_CODICE_UNIEMENS, c.codiceCnel);
    r.setDec(t::TC_ORE_SETTIMANALI, c.oreSettimanali);
    return r;
}

// The share of a full-time amount a part-time employee gets, to the cent.
Dec quota(Dec importo, Dec percentuale) {
    if (percentuale.zero()) return importo;
    return Dec::dividi(importo * percentuale, Dec::daIntero(100)).arrotondato(2);
}

// The pay subject to contributions of the employee's payslip.
Dec imponibileBusta(const Dipendente& d) {
    return d.imponibile.zero() ? quota(d.retribuzione, d.percentualePartTime) : d.imponibile;
}

// The company's declaration archives of the labour area, empty.
int scriviArchiviDichiarazione(const std::string& cartella) {
    int esito = 0;
    for (const pds::Tracciato* t : pds::tracciati())
        if (t->area == "lav" && t->nome != "lavdip")
            esito |= scriviArchivio(cartella + std::string(t->nome), *t, {});
    return esito;
}

// The collaborators' payroll: the company's master records and INPS position, and each
// collaborator's master, contract and payslip of the month with its companions. The separate
// management declares a collaborator from his payslip's base and rate.
namespace sub {

namespace sd = pds::sub_dip;
namespace sb = pds::sub_buste;
namespace sa = pds::sub_abuste;
namespace co = pds::contratt;

Dec aliquotaCollaboratore(const Collaboratore& c) {
    return importo(c.pensionato ? "24.00" : "33.72");
}

Record anagrafica(const Azienda& a, const Collaboratore& c) {
    // The master records of the collaborators share the employees' layout and keys.
    Record r(pds::dip::tracciato);
    r.setTesto(sd::SD_TIPO, "A");
    r.setIntero(sd::SD_CODICE, c.persona.numero);
    r.setIntero(sd::SD_ANNO, a.anno);
    r.setTesto(sd::SD_COGNOME, c.persona.cognome);
    r.setTesto(sd::SD_NOME, c.persona.nome);
    r.setTesto(sd::SD_CODICE_FISCALE, c.persona.codiceFiscale);
    // The town of the declaration: Rome.
    r.setTesto(sd::SD_CODICE_DENUNCIA, "H501");
    return r;
}

Record contratto(const Azienda& a, const Collaboratore& c) {
    Record r(co::tracciato);
    r.setTesto(co::CO_TIPO, "A");
    r.setIntero(co::CO_ANNO, a.anno);
    r.setIntero(co::CO_COLLABORATORE, c.persona.numero);
    r.setIntero(co::CO_NUMERO, 1);
    r.setData(co::CO_DATA_INIZIO, c.inizio);
    r.setIntero(co::CO_POSIZIONE_INPS, 1);
    // A director of the company; a retired one names his direct pension as other insurance.
    r.setTesto(co::CO_TIPO_RAPPORTO, "01");
    if (c.pensionato) r.setTesto(co::CO_CARATTERI_66, "002");
    return r;
}

// The payslip's key (letter, year, collaborator, month, kind "B", number 1) leads the payslip and
// each of its companions.
void chiave(Record& r, const Azienda& a, const Collaboratore& c, const char* lettera, int mese) {
    r.setTesto(sb::SB_TIPO, lettera);
    r.setIntero(sb::SB_ANNO, a.anno);
    r.setIntero(sb::SB_COLLABORATORE, c.persona.numero);
    r.setIntero(sb::SB_MESE, mese);
    r.setTesto(sb::SB_GENERE, "B");
    r.setIntero(sb::SB_NUMERO, 1);
}

Record busta(const Azienda& a, const Collaboratore& c, int mese) {
    Record r(sb::tracciato);
    chiave(r, a, c, "B", mese);
    r.setIntero(sb::SB_NUMERO_CONTRATTO, 1);
    r.setIntero(sb::SB_ANNO_CONTRATTO, a.anno);
    r.setIntero(sb::SB_NUMERO_POSIZIONE, 1);
    r.setData(sb::SB_DATA_PAGAMENTO, core::numeroGiorno(a.anno, mese, 27));
    r.setData(sb::SB_DATA_INIZIO, core::numeroGiorno(a.anno, mese, 1));
    r.setData(sb::SB_DATA_FINE,
              core::numeroGiorno(a.anno, mese, core::giorniNelMese(a.anno, mese)));
    r.setDec(sb::SB_IMPONIBILE, c.compenso);
    r.setDec(sb::SB_ALIQUOTA, aliquotaCollaboratore(c));
    return r;
}

// The other data 'D' and the new-adjustment data 'E': present, and empty for a director.
Record altriDati(const Azienda& a, const Collaboratore& c, const char* lettera, int mese) {
    Record r(sa::tracciato);
    chiave(r, a, c, lettera, mese);
    return r;
}

// The payslip's pay items and R data: no item, no day recorded.
Record voci(const Azienda& a, const Collaboratore& c, int mese) {
    Record r(pds::cbuste::tracciato);
    r.setTesto(pds::cbuste::CB_TIPO, "C");
    r.setIntero(pds::cbuste::CB_ANNO, a.anno);
    r.setIntero(pds::cbuste::CB_DIPENDENTE, c.persona.numero);
    r.setIntero(pds::cbuste::CB_MESE, mese);
    r.setTesto(pds::cbuste::CB_GENERE, "B");
    r.setIntero(pds::cbuste::CB_NUMERO, 1);
    return r;
}
Record datiR(const Azienda& a, const Collaboratore& c, int mese) {
    Record r(pds::sub_rbuste::tracciato);
    chiave(r, a, c, "R", mese);
    return r;
}

// The collaborators' INPS position 1 of the company: the payroll's position with the
// collaborators' number and its own description.
Record posizione(const Azienda& a) {
    namespace p = pds::inps;
    Record r = posizioneInps(a);
    r.setTesto(p::IN_CODICE_COLLABORATORI, a.posizioneCollaboratori);
    r.setTesto(p::IN_DESCRIZIONE, a.ragioneSociale + " COLLABORATORI");
    return r;
}

int scrivi(const Azienda& a) {
    const std::string cartella = fmt::format("/usr/sub/{:04d}/", a.codice);
    const int mese = a.dipendenti.empty() ? 3 : a.dipendenti.front().meseBusta;
    std::vector<Record> dip, contratti, buste, abuste, cbuste, rbuste;
    for (const Collaboratore& c : a.collaboratori) {
        dip.push_back(anagrafica(a, c));
        contratti.push_back(contratto(a, c));
        buste.push_back(busta(a, c, mese));
        abuste.push_back(altriDati(a, c, "D", mese));
        abuste.push_back(altriDati(a, c, "E", mese));
        cbuste.push_back(voci(a, c, mese));
        rbuste.push_back(datiR(a, c, mese));
    }
    Record ditta(pds::sub_ditte::tracciato);
    ditta.setTesto(pds::sub_ditte::DS_TIPO, "A");
    ditta.setIntero(pds::sub_ditte::DS_DITTA, a.codice);
    int esito = 0;
    esito |= scriviArchivio("/usr/sub/base/ditte", pds::sub_ditte::tracciato, {ditta});
    esito |= scriviArchivio("/usr/sub/base/inps", pds::inps::tracciato, {posizione(a)});
    // The contribution minimums of the entertainment workers: none, the company has none.
    esito |= scriviArchivio("/usr/sub/base/contrmin", pds::sub_contrmin::tracciato, {});
    esito |= scriviArchivio("/usr/sub/base/causa", pds::causa::tracciato, {});
    esito |= scriviArchivio(cartella + "dip", pds::dip::tracciato, dip);
    esito |= scriviArchivio(cartella + "contratt", co::tracciato, contratti);
    esito |= scriviArchivio(cartella + "buste", sb::tracciato, buste);
    esito |= scriviArchivio(cartella + "abuste", sa::tracciato, abuste);
    esito |= scriviArchivio(cartella + "cbuste", pds::cbuste::tracciato, cbuste);
    esito |= scriviArchivio(cartella + "rbuste", pds::sub_rbuste::tracciato, rbuste);
    return esito;
}

}  // namespace sub

// The tax archives of the "cin" folder set: the company's registry record with its code as a
// withholding agent, the payments of the month and the payees' names.
namespace cin {

namespace qt = pds::qterzi;
namespace qc = pds::qcom;
namespace ac = pds::anacin;

// The payment's key to its payee's name record.
std::string chiaveNominativo(const Percipiente& p) {
    return "PAG" + p.persona.codiceFiscale.substr(0, 13);
}

isam::DescrizioneChiave chiave(std::initializer_list<const pds::Campo*> campi, bool duplicati) {
    isam::DescrizioneChiave d{};
    if (duplicati) d.flag = isam::CHIAVE_DUPLICATI;
    for (const pds::Campo* c : campi)
        d.parti[d.numeroParti++] = pds::parteChiave(*c);
    return d;
}

Record pagamento(const Azienda& a, const Percipiente& p, int mese) {
    // The tax product keeps its records blank-filled.
    Record r(qt::tracciato, std::string(static_cast<std::size_t>(qt::tracciato.lunghezza), ' '));
    r.setTesto(qt::QT_CHIAVE_NOMINATIVO, chiaveNominativo(p));
    r.setTesto(qt::QT_PERCIPIENTE, p.persona.codiceFiscale);
    r.setTesto(qt::QT_STATO, "0");
    r.setIntero(qt::QT_PROGRESSIVO, 0);
    r.setData(qt::QT_DATA_REGISTRAZIONE, core::numeroGiorno(a.anno, mese, 10));
    r.setIntero(qt::QT_MESE, mese);
    r.setData(qt::QT_INIZIO_PERIODO, core::numeroGiorno(a.anno, mese, 1));
    r.setData(qt::QT_FINE_PERIODO,
              core::numeroGiorno(a.anno, mese, core::giorniNelMese(a.anno, mese)));
    r.setIntero(qt::QT_AZIENDA, a.codice);
    r.setIntero(qt::QT_ANNO, a.anno);
    r.setTesto(qt::QT_DICHIARANTE, a.codiceSostituto);
    // A fee for a professional service ("M"), paid ("P") in the ordinary way ("1").
    r.setTesto(qt::QT_CIFRA_TIPO, "1");
    r.setTesto(qt::QT_LETTERA_TIPO_A, "M");
    r.setTesto(qt::QT_LETTERA_TIPO_B, "P");
    r.setIntero(qt::QT_ALIQUOTA_DENUNCIA, p.aliquota);
    r.setIntero(qt::QT_CODICE_RAPPORTO, p.codiceRapporto);
    r.setIntero(qt::QT_CODICE_TRE_CIFRE, p.altraAssicurazione);
    r.setDec(qt::QT_IMPORTO, p.compenso);
    return r;
}

Record nominativo(const Azienda& a, const Percipiente& p) {
    Record r(qc::tracciato, std::string(static_cast<std::size_t>(qc::tracciato.lunghezza), ' '));
    r.setTesto(qc::QC_TIPO, "0");
    r.setTesto(qc::QC_PERCIPIENTE, p.persona.codiceFiscale);
    r.setIntero(qc::QC_AZIENDA, a.codice);
    r.setIntero(qc::QC_ANNO, a.anno);
    r.setTesto(qc::QC_CHIAVE_PAGAMENTO, chiaveNominativo(p));
    r.setTesto(qc::QC_COGNOME, p.persona.cognome);
    r.setTesto(qc::QC_NOME, p.persona.nome);
    return r;
}

int scriviRecord(const std::string& logico, const std::vector<Record>& record) {
    Scrittore s(logico);
    for (const Record& r : record)
        if (!s.aggiungi(r)) break;
    return s.esito();
}

int scrivi(const Azienda& a) {
    const int mese = a.dipendenti.empty() ? 3 : a.dipendenti.front().meseBusta;
    Record registro(ac::tracciato,
                    std::string(static_cast<std::size_t>(ac::tracciato.lunghezza), ' '));
    registro.setTesto(ac::AC_TIPO, "A");
    registro.setIntero(ac::AC_AZIENDA, a.codice);
    registro.setTesto(ac::AC_DICHIARANTE, a.codiceSostituto);
    std::vector<Record> pagamenti, nominativi;
    for (const Percipiente& p : a.percipienti) {
        pagamenti.push_back(pagamento(a, p, mese));
        nominativi.push_back(nominativo(a, p));
    }
    const isam::DescrizioneChiave nomi = chiave({&qc::QC_TIPO, &qc::QC_PERCIPIENTE, &qc::QC_AZIENDA,
                                                 &qc::QC_ANNO, &qc::QC_CHIAVE_PAGAMENTO},
                                                false);
    isam::DescrizioneChiave nomiPrimaria = nomi;
    nomiPrimaria.flag = isam::CHIAVE_DUPLICATI;
    int esito = 0;
    esito |= scriviArchivio("/usr/cin/anacin", ac::tracciato, {registro});
    esito |=
        creaArchivioConChiavi("/usr/cin/qterzi", qt::tracciato.lunghezza,
                              {chiave({&qt::QT_AZIENDA, &qt::QT_ANNO, &qt::QT_DICHIARANTE,
                                       &qt::QT_PERCIPIENTE, &qt::QT_STATO, &qt::QT_PROGRESSIVO},
                                      true)});
    esito |= creaArchivioConChiavi("/usr/cin/qcom", qc::tracciato.lunghezza, {nomiPrimaria, nomi});
    if (esito != 0) return esito;
    return scriviRecord("/usr/cin/qterzi", pagamenti) | scriviRecord("/usr/cin/qcom", nominativi);
}

}  // namespace cin

}  // namespace

std::string codiceFiscaleLavoratore(int n) {
    constexpr const char* mesi = "ABCDEHLMPRST";
    constexpr int codici = 40 * 12 * 28;
    const int k = (n % codici + codici) % codici;
    return base::completaCodiceFiscale(
        fmt::format("CGNNMO{:02d}{}{:02d}H501", 60 + k % 40, mesi[k / 40 % 12], 1 + k / 480));
}

std::string partitaIvaAzienda(int n) {
    return base::completaPartitaIva(fmt::format("{:010d}", n));
}

Record ditta(const Azienda& a) {
    namespace d = pds::ditte;
    Record r(d::tracciato);
    r.setTesto(d::DT_TIPO, "A");
    r.setIntero(d::DT_DITTA, a.codice);
    r.setTesto(d::DT_RAGIONE_SOCIALE, a.ragioneSociale);
    // The additional monthly pays the company pays, as its contract gives them.
    if (a.contratto.tredicesima) r.setTesto(d::DT_TREDICESIMA, "S");
    if (a.contratto.quattordicesima) r.setTesto(d::DT_QUATTORDICESIMA, "S");
    return r;
}

Record dittaLavoro(const Azienda& a) {
    namespace d = pds::lavditte;
    Record r(d::tracciato);
    r.setTesto(d::LD_TIPO, "A");
    r.setIntero(d::LD_DITTA, a.codice);
    r.setTesto(d::LD_RAGIONE_SOCIALE, a.ragioneSociale);
    r.setIntero(d::LD_CODICE_MITTENTE, a.mittente);
    return r;
}

Record unitaOperativa(const Azienda& a, int numero) {
    namespace u = pds::unitop;
    Record r(u::tracciato);
    r.setTesto(u::UOP_TR, "A");
    r.setIntero(u::UOP_CODAZI, a.codice);
    r.setIntero(u::UOP_PROGR, numero);
    r.setTesto(u::UOP_DESCR, a.unitaOperative.at(static_cast<std::size_t>(numero - 1)));
    r.setTesto(u::UOP_PRODFLAG, "S");
    r.setIntero(u::UOP2_POSINPS, 1);
    return r;
}

// The sender's data of the UniEmens file's header.
Record mittente(const Azienda& a) {
    namespace c = pds::ced;
    Record r(c::tracciato);
    r.setTesto(c::CED_TIPO, "ced ");
    r.setIntero(c::CED_CODICE_MITTENTE, a.mittente);
    r.setIntero(c::CED_TIPO_MITTENTE, 1);
    r.setTesto(c::CDCF_PI, a.codiceFiscale);
    r.setTesto(c::CDRAG, a.ragioneSociale);
    r.setTesto(c::CDCFRESPTRAS, a.responsabileInvio);
    r.setTesto(c::CDCF_PI_SH, a.softwareHouse);
    r.setTesto(c::CDSEDEINPS, a.sedeInps);
    return r;
}

// The INPS offices the installation names: the sender's, with the name INPS gives it.
Record sedeInps(const Azienda& a) {
    namespace si = pds::sedinps;
    static const std::pair<const char*, const char*> sedi[] = {{"7000", "ROMA"}};
    Record r(si::tracciato, std::string(static_cast<std::size_t>(si::tracciato.lunghezza), ' '));
    r.setTesto(si::INPSTR, "B");
    r.setTesto(si::INPSCOD, a.sedeInps);
    for (const auto& [codice, nome] : sedi)
        if (a.sedeInps == codice) r.setTesto(si::INPSCOM, nome);
    return r;
}

Record posizioneInps(const Azienda& a) {
    namespace p = pds::inps;
    Record r(p::tracciato);
    r.setTesto(p::IN_TIPO, "A");
    r.setIntero(p::IN_DITTA, a.codice);
    r.setIntero(p::IN_NUMERO, 1);
    r.setTesto(p::IN_CODICE, a.matricolaInps);
    r.setTesto(p::IN_DESCRIZIONE, a.descrizionePosizione);
    r.setTesto(p::IN_ACCENTRAMENTO, "N");
    return r;
}

Record anagraficaUnica(int codice, const std::string& codiceFiscale,
                       const std::string& denominazione) {
    namespace u = pds::unica;
    // The registry keeps its records blank-filled.
    Record r(u::tracciato, std::string(static_cast<std::size_t>(u::tracciato.lunghezza), ' '));
    r.setTesto(u::AUTR, "A");
    r.setIntero(u::AUCODNO, codice);
    r.setTesto(u::AUCODFI, codiceFiscale);
    r.setTesto(u::AUCOGNO, denominazione);
    return r;
}

Record dipendente(const Azienda& a, const Dipendente& dip) {
    namespace d = pds::dip;
    const Persona& p = dip.persona;
    Record r(d::tracciato);
    r.setTesto(d::DIP_TIPO, "A");
    r.setIntero(d::DIP_NUMERO, p.numero);
    r.setIntero(d::DIP_ANNO, a.anno);
    // The year of the employee's family data (the dependants archive of the year).
    r.setIntero(d::DIP_ANNO_FAMILIARI, a.anno);
    r.setTesto(d::DIP_COGNOME, p.cognome);
    r.setTesto(d::DIP_NOME, p.nome);
    r.setTesto(d::DIP_CODICE_LAVORATORE, p.codiceFiscale);
    r.setData(d::DIP_DATA_ASSUNZIONE, dip.assunzione);
    r.setData(d::DIP_DATA_CESSAZIONE, dip.cessazione);
    r.setTesto(d::DIP_CONTRATTO, a.contratto.codice);
    r.setTesto(d::DIP_LIVELLO, a.contratto.livello);
    r.setIntero(d::DIP_QUALIFICA, a.qualifica);
    // In service (position 1 of the payroll's codes).
    r.setTesto(d::DIP_CLASSE_LAVORATORE, "1");
    r.setTesto(d::DIP_CODICE_COMUNE, "H501");
    r.setIntero(d::DIP_POSIZIONE_INPS, 1);
    if (a.contratto.tredicesima) r.setTesto(d::DIP_TREDICESIMA, "S");
    if (a.contratto.quattordicesima) r.setTesto(d::DIP_QUATTORDICESIMA, "S");
    // Working time: monthly paid on the divisors of the contract's month, 26 days and its
    // full-time hours, and the part-time employee's share of those hours.
    const Dec oreSettimanali = a.contratto.oreSettimanali;
    if (!oreSettimanali.zero()) {
        r.setTesto(d::DIP_CLASSE_ORARIO, "3");
        // A monthly clerk is paid his whole month: the monthly pay is divided by the 26 days
        // and taken for the payslip's paid days, not for the working days the month has.
        r.setTesto(d::DIP_MODO_RIPROPORZIONE, "R");
        r.setDec(d::DIP_ORE_MENSILI, Dec::daIntero(26));
        r.setDec(d::DIP_ORE_TEMPO_PIENO, a.contratto.oreMensili);
        // The hours of a working day: a full-timer's on the payroll's six-day week (the 26 days
        // the monthly pay is divided by), a sixth of the weekly hours; a part-timer works his
        // share of full time's 8 hours from Monday to Friday, on the five-day calendar (code 1).
        if (dip.percentualePartTime.zero()) {
            r.setDec(d::DIP_ORE_GIORNALIERE, Dec::dividi(oreSettimanali, Dec::daIntero(6)));
        } else {
            r.setDec(d::DIP_ORE_GIORNALIERE,
                     Dec::dividi(oreSettimanali * dip.percentualePartTime, Dec::daIntero(500)));
            r.setIntero(d::DIP_CODICE_ORARIO, CALENDARIO_CINQUE_GIORNI);
        }
        if (!dip.percentualePartTime.zero()) {
            // A horizontal part-timer paid a fixed share of the contract's month: his monthly
            // hours and percentage, the part-time switch, the fixed hours paid whatever the
            // hours worked, and the horizontal kind as the payslip and the declaration read it.
            r.setDec(d::DIP_ORE_MENSILI_PROPRIE,
                     quota(a.contratto.oreMensili, dip.percentualePartTime));
            r.setDec(d::DIP_PERCENTUALE_PART_TIME, dip.percentualePartTime);
            r.setTesto(d::DIP_FLAG_PART_TIME, "S");
            r.setTesto(d::DIP_TIPO_PART_TIME, "I");
            r.setTesto(d::DIP_TIPO_ORARIO, "O");
            r.setTesto(d::DIP_PART_TIME_TIPO, "O");
        }
    }
    return r;
}

Record datiSupplementari(const Azienda& a, int numero) {
    namespace d = pds::dipa;
    Record r(d::tracciato);
    r.setTesto(d::DA_TIPO, "A");
    r.setIntero(d::DA_NUMERO, numero);
    r.setIntero(d::DA_ANNO, a.anno);
    return r;
}

Record busta(const Azienda& a, const Dipendente& d) {
    namespace b = pds::buste;
    const int dipendente = d.persona.numero, mese = d.meseBusta;
    Record r(b::tracciato);
    chiaveBusta(r,
                {b::BU_TIPO, b::BU_ANNO, b::BU_DIPENDENTE, b::BU_MESE, b::BU_GENERE, b::BU_NUMERO},
                "B", a.anno, dipendente, mese);
    r.setIntero(b::BU_POSIZIONE_INPS, 1);
    r.setTesto(b::BU_CONTRATTO, a.contratto.codice);
    if (d.percentualePartTime.zero()) {
        r.setTesto(b::BU_PART_TIME, "F");
    } else {
        r.setTesto(b::BU_PART_TIME, "P");
        r.setDec(b::BU_PERCENTUALE_PART_TIME, d.percentualePartTime);
    }
    r.setTesto(b::BU_CATEGORIA, "I");
    r.setTesto(b::BU_STATO_RAPPORTO, "1");
    r.setDec(b::BU_GG_ORE_RETRIBUITE,
             Dec::daIntero(d.giorniRetribuiti != 0 ? d.giorniRetribuiti : 26));
    r.setDec(b::BU_IMPONIBILE_CONTRIBUTI, imponibileBusta(d));
    // The whole rate of the position at 719, the worker's share of it at 712.
    r.setDec(b::BU_ALIQUOTA, a.aliquotaLavoratore);
    r.setDec(b::BU_ALIQUOTA_2, a.aliquotaTotale);
    r.setData(b::BU_DATA_ASSUNZIONE, d.assunzione);
    r.setData(b::BU_PERIODO_INIZIO, core::numeroGiorno(a.anno, mese, 1));
    const bool cessato = d.cessazione != 0 && core::dataDaNumero(d.cessazione).anno == a.anno &&
                         core::dataDaNumero(d.cessazione).mese == mese;
    r.setData(b::BU_PERIODO_FINE,
              cessato ? d.cessazione
                      : core::numeroGiorno(a.anno, mese, core::giorniNelMese(a.anno, mese)));
    // Paid on the last day of the month, as the company pays its clerks.
    r.setData(b::BU_DATA, core::numeroGiorno(a.anno, mese, core::giorniNelMese(a.anno, mese)));
    if (cessato) {
        r.setData(b::BU_DATA_CESSAZIONE, d.cessazione);
        r.setTesto(b::BU_MOTIVO_CESSAZIONE, d.motivoCessazione);
    }
    // The monthly pay of the employee's contract and hours.
    if (!a.contratto.oreSettimanali.zero())
        r.setDec(b::BU_RETRIBUZIONE_MENSILE, quota(d.retribuzione, d.percentualePartTime));
    r.setIntero(b::BU_QUALIFICA, 1);
    r.setTesto(b::BU_LIVELLO, a.contratto.livello);
    // Program release 14.2.70 of the payslip.
    r.setIntero(b::BU_RILASCIO, 14, 0);
    r.setIntero(b::BU_RILASCIO, 2, 1);
    r.setIntero(b::BU_RILASCIO, 70, 2);
    return r;
}

Record vociBusta(const Azienda& a, const Dipendente& d) {
    namespace c = pds::cbuste;
    Record r(c::tracciato);
    chiaveBusta(r,
                {c::CB_TIPO, c::CB_ANNO, c::CB_DIPENDENTE, c::CB_MESE, c::CB_GENERE, c::CB_NUMERO},
                "C", a.anno, d.persona.numero, d.meseBusta);
    r.setIntero(c::CB_CODICE, 1, 0);
    r.setDec(c::CB_IMPORTO, imponibileBusta(d), 0);
    r.setIntero(c::CB_CODICE, 50, 1);
    r.setDec(c::CB_IMPORTO, importo("30.00"), 1);
    return r;
}

// Empty but present: the monthly computation reads them.
Record datiBusta(const Azienda& a, const char* lettera, int dipendente, int mese) {
    namespace b = pds::abuste;
    Record r(b::tracciato);
    chiaveBusta(r,
                {b::AB_TIPO, b::AB_ANNO, b::AB_DIPENDENTE, b::AB_MESE, b::AB_GENERE, b::AB_NUMERO},
                lettera, a.anno, dipendente, mese);
    return r;
}

// The payslip's adjustment data: the contribution type, the hours of a part-time employee and
// the sector and band of the qualification, which the payslip takes from it.
Record datiNuovoConguaglio(const Azienda& a, const Dipendente& d) {
    Record r = datiBusta(a, "E", d.persona.numero, d.meseBusta);
    r.setIntero(pds::abuste::AB_SETTORE, SETTORE_INDUSTRIA);
    r.setIntero(pds::abuste::AB_FASCIA, a.fasciaSettore);
    if (!a.tipoContribuzione.empty())
        r.setTesto(pds::abuste::AB_TIPO_CONTRIBUZIONE, a.tipoContribuzione);
    r.setDec(pds::abuste::AB_NC_ORE, d.oreMese);
    return r;
}

Record datiSBusta(const Azienda& a, int dipendente, int mese) {
    namespace s = pds::sbuste;
    Record r(s::tracciato);
    chiaveBusta(r,
                {s::SB_TIPO, s::SB_ANNO, s::SB_DIPENDENTE, s::SB_MESE, s::SB_GENERE, s::SB_NUMERO},
                "S", a.anno, dipendente, mese);
    return r;
}

std::string codiceFiscaleErrato(const Azienda& a) {
    const std::pair<std::string, const std::string*> ditta[] = {
        {"codice fiscale dell'azienda", &a.codiceFiscale},
        {"codice fiscale del responsabile dell'invio", &a.responsabileInvio},
        {"codice fiscale della software house", &a.softwareHouse}};
    for (const auto& [campo, codice] : ditta)
        if (std::string m = base::messaggioCodiceFiscaleErrato(campo, *codice); !m.empty())
            return m;
    auto persona = [](const char* chi, const Persona& p) {
        return base::messaggioCodiceFiscaleErrato(
            fmt::format("codice fiscale {} {} {}", chi, p.numero, p.cognome), p.codiceFiscale);
    };
    for (const Dipendente& d : a.dipendenti)
        if (std::string m = persona("del dipendente", d.persona); !m.empty()) return m;
    for (const std::vector<Persona>* elenco : {&a.registro, &a.schede})
        for (const Persona& p : *elenco)
            if (std::string m = persona("del lavoratore", p); !m.empty()) return m;
    for (const Collaboratore& c : a.collaboratori)
        if (std::string m = persona("del collaboratore", c.persona); !m.empty()) return m;
    for (const Percipiente& p : a.percipienti)
        if (std::string m = persona("del percipiente", p.persona); !m.empty()) return m;
    return {};
}

namespace {

// The company's own archives: its payroll folder ("/usr/pag/<company>/") and its labour-area
// folder ("/usr/lav/<company>/").
int scriviCartelleAzienda(const Azienda& a) {
    const std::string paghe = fmt::format("/usr/pag/{:04d}/", a.codice);
    const std::string lavoro = fmt::format("/usr/lav/{:04d}/", a.codice);
    std::vector<Record> dip, buste, cbuste, abuste, sbuste, dipa;
    for (const Dipendente& d : a.dipendenti) {
        const int n = d.persona.numero;
        dip.push_back(dipendente(a, d));
        dipa.push_back(datiSupplementari(a, n));
        if (d.bustaDalMotore) continue;
        buste.push_back(busta(a, d));
        cbuste.push_back(vociBusta(a, d));
        abuste.push_back(datiBusta(a, "D", n, d.meseBusta));
        abuste.push_back(datiNuovoConguaglio(a, d));
        sbuste.push_back(datiSBusta(a, n, d.meseBusta));
    }
    std::vector<Record> registro, schede;
    for (const Persona& p : a.registro)
        registro.push_back(lavoratoreRegistro(p));
    for (const Persona& p : a.schede)
        schede.push_back(schedaLavoro(p));

    int esito = 0;
    esito |= scriviArchivio(paghe + "dip", pds::dip::tracciato, dip);
    esito |= scriviArchivio(paghe + "buste", pds::buste::tracciato, buste);
    esito |= scriviArchivio(paghe + "cbuste", pds::cbuste::tracciato, cbuste);
    esito |= scriviArchivio(paghe + "abuste", pds::abuste::tracciato, abuste);
    esito |= scriviArchivio(paghe + "sbuste", pds::sbuste::tracciato, sbuste);
    esito |= scriviArchivio(paghe + "dipa", pds::dipa::tracciato, dipa);
    // The payslips' R data and building-fund data: none yet, so that a payslip the engine computes
    // can be registered with all its companions.
    esito |= scriviArchivio(paghe + "rbuste", pds::rbuste::tracciato, {});
    esito |= scriviArchivio(paghe + "bustece", pds::bustece::tracciato, {});
    // The company's TFR accruals, none yet.
    esito |= scriviArchivio(paghe + "acctfr", pds::acctfr::tracciato, {});
    esito |= scriviArchivio(paghe + "rectfrso", pds::rectfrso::tracciato, {});
    // The payslips' CIG-event work records and the company's wage-supplement events: none.
    esito |= scriviArchivio(paghe + "evcigbs", pds::evcigbs::tracciato, {});
    esito |= scriviArchivio(paghe + "evcig", pds::evcig::tracciato, {});
    // The payslips' fund-contribution details, pay-item row states, family-allowance arrears,
    // parental-leave restitution codes and the month's position data: none.
    esito |= scriviArchivio(paghe + "busconfs", pds::busconfs::tracciato, {});
    esito |= scriviArchivio(paghe + "buscausa", pds::buscausa::tracciato, {});
    esito |= scriviArchivio(paghe + "busanfp", pds::busanfp::tracciato, {});
    esito |= scriviArchivio(paghe + "busres30", pds::busres30::tracciato, {});
    esito |= scriviArchivio(paghe + "busdimd", pds::busdimd::tracciato, {});
    // The leave ledger: nothing recorded.
    esito |= scriviArchivio(paghe + "feper", pds::feper::tracciato, {});
    esito |= scriviArchivio(paghe + "inpsmobd", pds::inpsmobd::tracciato, {});
    esito |= scriviArchivio(paghe + "dipprec", pds::dipprec::tracciato, {});
    // The attendance sheets: none, the company does not keep them.
    esito |= scriviArchivio(paghe + "pres", pds::pres::tracciato, {});
    // The payslips' wage-supplement and solidarity records and the injury statements: none.
    esito |= scriviArchivio(paghe + "cigsol", pds::cigsol::tracciato, {});
    esito |= scriviArchivio(paghe + "infor", pds::infor::tracciato, {});
    // The employees' dependants of the year: none declared.
    esito |= scriviArchivio(paghe + "detrfam", pds::detrfam::tracciato, {});
    esito |= scriviArchiviDichiarazione(lavoro);
    esito |= scriviArchivio(lavoro + "lavdip", pds::lavdip::tracciato, registro);
    esito |= scriviArchivio(lavoro + "dip", pds::lavdip::tracciato, schede);
    // The committed pay items of the finished payslips: none yet.
    esito |= scriviArchivio(paghe + "buscommit", pds::buscommit::tracciato, {});
    return esito;
}

std::vector<Record> unitaAzienda(const Azienda& a) {
    std::vector<Record> unita;
    for (std::size_t u = 0; u < a.unitaOperative.size(); ++u)
        unita.push_back(unitaOperativa(a, static_cast<int>(u) + 1));
    return unita;
}

// A code that fails its check would go into every archive and into the declaration as it
// stands.
bool codiciFiscaliValidi(const Azienda& a) {
    if (const std::string m = codiceFiscaleErrato(a); !m.empty()) {
        std::fprintf(stderr, "azienda %d non creata: %s\n", a.codice, m.c_str());
        return false;
    }
    return true;
}

int aggiungiRecord(const std::string& logico, const std::vector<Record>& record) {
    Scrittore s(logico);
    for (const Record& r : record)
        if (!s.aggiungi(r)) break;
    return s.esito();
}

}  // namespace

int creaAzienda(const Azienda& a) {
    if (!codiciFiscaliValidi(a)) return 1;
    const std::vector<Record> unita = unitaAzienda(a);

    int esito = 0;
    esito |= scriviArchivio("/usr/pag/base/ditte", pds::ditte::tracciato, {ditta(a)});
    esito |= scriviArchivio("/usr/pag/base/inps", pds::inps::tracciato, {posizioneInps(a)});
    esito |= scriviArchivio("/usr/lav/base/lavditte", pds::lavditte::tracciato, {dittaLavoro(a)});
    esito |= scriviArchivio("/usr/lav/base/ced", pds::ced::tracciato, {mittente(a)});
    esito |= scriviArchivio("/usr/base/sedinps", pds::sedinps::tracciato, {sedeInps(a)});
    esito |= scriviCartelleAzienda(a);
    // The general tables: nothing recorded.
    esito |= scriviArchivio("/usr/pag/base/tabe", pds::tabe::tracciato, {});
    // The mobility instalments of the company's positions: none.
    esito |= scriviArchivio("/usr/pag/base/inpsmob", pds::inpsmob::tracciato, {});
    esito |= scriviArchivio("/usr/pag/base/ditfon", pds::ditfon::tracciato, {});
    esito |= scriviArchivio("/usr/pag/base/tabqu", pds::tabqu::tracciato, {qualifica(a)});
    esito |= scriviArchivio("/usr/pag/base/idsett", pds::idsett::tracciato, tabellaSettore());
    esito |= scriviArchivio("/usr/pag/base/tabco", pds::tabco::tracciato, {contratto(a.contratto)});
    std::vector<Record> codici{codiceContributoLavoratore(), codiceDecontribuzioneSud()};
    for (Record& r : codiciRiduzioneIVS())
        codici.push_back(r);
    esito |= scriviArchivio("/usr/pag/base/codm10", pds::codm10::tracciato, codici);
    esito |= scriviArchivio("/usr/base/unica", pds::unica::tracciato,
                            {anagraficaUnica(a.codice, a.codiceFiscale, a.ragioneSociale)});
    // The payroll's calendars of the year, by which a monthly worker's month counts the 26 days
    // his pay is divided by; the timetables: none, the workers follow their calendar.
    esito |= scriviCalendari(a.anno);
    esito |= scriviArchivio("/usr/pag/base/orari", pds::orari::tracciato, {});
    // INPS's table of the bilateral-convention causals: none.
    esito |= scriviArchivio("/usr/base/cauinps", pds::cauinps::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/atele", pds::atele::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/ateldmag", pds::ateldmag::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/codcontr", pds::codcontr::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/codconbs", pds::codconbs::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/lavinps", pds::lavinps::tracciato, {posizioneInps(a)});
    // The labour area's operating units, by company and by company and position.
    esito |= scriviArchivio("/usr/lav/base/unitop", pds::unitop::tracciato, unita);
    esito |= scriviArchivio("/usr/lav/base/unitop2", pds::unitop::tracciato2, unita);
    if (!a.collaboratori.empty()) esito |= sub::scrivi(a);
    if (!a.percipienti.empty()) esito |= cin::scrivi(a);
    return esito;
}

int aggiungiAzienda(const Azienda& a) {
    if (!codiciFiscaliValidi(a)) return 1;
    const std::vector<Record> unita = unitaAzienda(a);
    int esito = 0;
    esito |= aggiungiRecord("/usr/pag/base/ditte", {ditta(a)});
    esito |= aggiungiRecord("/usr/pag/base/inps", {posizioneInps(a)});
    esito |= aggiungiRecord("/usr/lav/base/lavditte", {dittaLavoro(a)});
    esito |= aggiungiRecord("/usr/lav/base/lavinps", {posizioneInps(a)});
    esito |= aggiungiRecord("/usr/base/unica", {anagraficaUnica(a.codice, a.codiceFiscale, a.ragioneSociale)});
    esito |= aggiungiRecord("/usr/lav/base/unitop", unita);
    // The second layout of the units is another archive, written through its own layout.
    {
        std::vector<Record> unita2;
        for (const Record& u : unita)
            unita2.emplace_back(pds::unitop::tracciato2, u.immagine());
        esito |= aggiungiRecord("/usr/lav/base/unitop2", unita2);
    }
    esito |= aggiungiRecord("/usr/pag/base/tabqu", {qualifica(a)});
    esito |= scriviCartelleAzienda(a);
    return esito;
}

namespace {

// The metalworking industry's national contract as the sample's companies apply it: level 5
// (C3 of the contract's classification), 40 hours a week and 173 a month, 13 monthly pays.
Contratto contrattoMetalmeccanico() {
    Contratto c;
    c.codice = "01";
    c.livello = "5";
    c.codiceProprio = "001";
    c.codiceCnel = "C011";
    c.oreSettimanali = Dec::daIntero(40);
    c.oreMensili = Dec::daIntero(173);
    c.tredicesima = true;
    return c;
}

// The company's INPS rates of 2024 for its clerks (industry): pension (IVS) 33 %, of which the
// worker pays 9.19 %; family allowances (CUAF) 0.68; maternity 0.24; unemployment (NASpI) 1.31
// with the further 0.30; ordinary wage supplement (CIGO) 1.70 up to 50 employees, 2.00 above;
// the extraordinary one (CIGS, above 15 employees) 0.90, of which the worker pays 0.30; the TFR
// guarantee fund 0.20.
void aliquoteIndustriaImpiegati(Azienda& a, int addetti) {
    const char* cigo = addetti > 50 ? "2.00" : "1.70";
    Dec azienda = importo("23.81") + importo("0.68") + importo("0.24") + importo("1.61") +
                  importo(cigo) + importo("0.20");
    Dec lavoratore = importo("9.19");
    if (addetti > 15) {
        azienda += importo("0.60");
        lavoratore += importo("0.30");
    }
    a.aliquotaTotale = azienda + lavoratore;
    a.aliquotaLavoratore = lavoratore;
    a.fasciaSettore = addetti > 50 ? 3 : addetti > 15 ? 2 : 1;
}

}  // namespace

Azienda aziendaEsempio() {
    Azienda a;
    a.ragioneSociale = "TECNOPROGETTI TIBURTINA SRL";
    // A company registered at a Rome tax office.
    a.codiceFiscale = base::completaPartitaIva("1458237100");
    a.matricolaInps = "7000428596";
    a.descrizionePosizione = "TECNOPROGETTI TIBURTINA SRL IMPIEGATI";
    // The company sends its own file; its legal representative signs it.
    a.responsabileInvio = base::completaCodiceFiscale("GLLRRT68R12H501");
    a.softwareHouse = base::completaPartitaIva("0379215015");
    a.contratto = contrattoMetalmeccanico();
    aliquoteIndustriaImpiegati(a, 3);
    a.tipoContribuzione = "00";
    a.unitaOperative = {"ROMA - VIA TIBURTINA 1150"};
    // The workers' tax codes from their names and births (all in Rome, H501), each completed with
    // its check letter.
    const Persona rossi{1, "ROSSI", "MARIO", base::completaCodiceFiscale("RSSMRA80A01H501")};
    const Persona bianchi{2, "BIANCHI", "ANNA", base::completaCodiceFiscale("BNCNNA85B41H501")};
    const Persona verdi{101, "VERDI", "LUCA", base::completaCodiceFiscale("VRDLCU75C03H501")};
    Dipendente impiegato{rossi, 3};
    impiegato.assunzione = core::numeroGiorno(2018, 9, 3);
    impiegato.retribuzione = importo("2150.00");
    Dipendente partTime{bianchi, 3};
    partTime.assunzione = core::numeroGiorno(2021, 2, 1);
    partTime.retribuzione = importo("2050.00");
    partTime.percentualePartTime = Dec::daIntero(50);
    // Four hours a day from Monday to Friday: 21 days in March 2024.
    partTime.oreMese = Dec::daIntero(84);
    // Resigns with his last day on Friday 15 March: 13 working days of the month (1,025.00) and
    // the 13th month's accrual of January to March (512.50).
    Dipendente dimesso{verdi, 3};
    dimesso.assunzione = core::numeroGiorno(2019, 4, 15);
    dimesso.retribuzione = importo("2050.00");
    dimesso.cessazione = core::numeroGiorno(2024, 3, 15);
    dimesso.motivoCessazione = "1B";
    dimesso.imponibile = importo("1537.50");
    dimesso.giorniRetribuiti = 13;
    a.dipendenti = {impiegato, partTime, dimesso};
    a.schede = {rossi, bianchi, verdi};
    return a;
}

Azienda aziendaPresenzeEsempio() {
    Azienda a;
    a.codice = 2;
    a.ragioneSociale = "OFFICINE CASILINE SRL";
    a.codiceFiscale = base::completaPartitaIva("1637482100");
    a.matricolaInps = "7000615382";
    a.descrizionePosizione = "OFFICINE CASILINE SRL IMPIEGATI";
    a.responsabileInvio = base::completaCodiceFiscale("MRTSFN71D15H501");
    a.softwareHouse = base::completaPartitaIva("0379215015");
    a.contratto = contrattoMetalmeccanico();
    aliquoteIndustriaImpiegati(a, 18);
    a.qualifica = 2;
    a.tipoContribuzione = "00";
    a.unitaOperative = {"ROMA - VIA CASILINA 1290"};
    const Persona ferrari{1, "FERRARI", "GIULIA", base::completaCodiceFiscale("FRRGLI90E52H501")};
    const Persona colombo{2, "COLOMBO", "MARCO", base::completaCodiceFiscale("CLMMRC84S03H501")};
    const Persona ricci{3, "RICCI", "FRANCESCA", base::completaCodiceFiscale("RCCFNC79A61H501")};
    const std::pair<Persona, const char*> impiegati[] = {
        {ferrari, "2100.00"}, {colombo, "2050.00"}, {ricci, "2200.00"}};
    int anno = 2016;
    for (const auto& [p, paga] : impiegati) {
        Dipendente d{p, 3};
        d.assunzione = core::numeroGiorno(anno, 3, 1);
        anno += 2;
        d.retribuzione = importo(paga);
        d.bustaDalMotore = true;
        a.dipendenti.push_back(d);
        a.schede.push_back(p);
    }
    return a;
}

Azienda aziendaCigDirettaEsempio() {
    Azienda a;
    a.codice = 7;
    a.ragioneSociale = "FONDERIE PRENESTINE SRL";
    a.codiceFiscale = base::completaPartitaIva("1692573100");
    a.matricolaInps = "7000924617";
    a.descrizionePosizione = "FONDERIE PRENESTINE SRL IMPIEGATI";
    a.responsabileInvio = base::completaCodiceFiscale("SNTGNN66M21H501");
    a.softwareHouse = base::completaPartitaIva("0379215015");
    a.contratto = contrattoMetalmeccanico();
    aliquoteIndustriaImpiegati(a, 12);
    a.qualifica = 70;
    a.tipoContribuzione = "00";
    a.unitaOperative = {"ROMA - VIA PRENESTINA 1340"};
    const Persona marini{1, "MARINI", "LUCA", base::completaCodiceFiscale("MRNLCU82H15H501")};
    Dipendente d{marini, 3};
    d.assunzione = core::numeroGiorno(2019, 4, 1);
    d.retribuzione = importo("2050.00");
    d.bustaDalMotore = true;
    a.dipendenti.push_back(d);
    a.schede.push_back(marini);
    return a;
}

Azienda aziendaGenerata(int lavoratori, int partTime, bool busteDalMotore) {
    Azienda a;
    a.ragioneSociale = "BETA MECCANICA SRL";
    a.codiceFiscale = base::completaPartitaIva("1523946100");
    a.matricolaInps = "7000531874";
    a.descrizionePosizione = "BETA MECCANICA SRL IMPIEGATI";
    a.responsabileInvio = base::completaCodiceFiscale("MRNGPP66L20H501");
    a.softwareHouse = base::completaPartitaIva("0379215015");
    a.contratto = contrattoMetalmeccanico();
    aliquoteIndustriaImpiegati(a, lavoratori);
    a.tipoContribuzione = "00";
    a.unitaOperative = {"ROMA - VIA PRENESTINA 912"};
    static constexpr int percentuali[] = {30, 50, 60, 75, 80};
    for (int n = 1; n <= lavoratori; ++n) {
        const Persona p{n, fmt::format("COGNOME{:03d}", n), "NOME", codiceFiscaleLavoratore(n)};
        Dipendente d{p, 3};
        d.assunzione = core::numeroGiorno(2012 + n % 11, 1 + n % 12, 1);
        // From 1,900.00 to 2,445.00 a month.
        d.retribuzione = importo("1900.00") + Dec::daIntero(n % 13 * 45);
        if (n > lavoratori - partTime) {
            // Each day from Monday to Friday his share of the full-time 8 hours: 21 days in
            // March 2024.
            d.percentualePartTime = Dec::daIntero(percentuali[n % 5]);
            d.oreMese = quota(Dec::daIntero(8), d.percentualePartTime) * Dec::daIntero(21);
        }
        if (lavoratori > 10 && n == 10) {
            // Resigns with his last day on Friday 15 March: 13 working days of 26 and the 13th
            // month's accrual of three months.
            d.cessazione = core::numeroGiorno(2024, 3, 15);
            d.motivoCessazione = "1B";
            d.imponibile =
                Dec::dividi(d.retribuzione, Dec::daIntero(2)).arrotondato(2) +
                Dec::dividi(d.retribuzione * Dec::daIntero(3), Dec::daIntero(12)).arrotondato(2);
            d.giorniRetribuiti = 13;
        }
        d.bustaDalMotore = busteDalMotore && d.cessazione == 0;
        a.dipendenti.push_back(d);
        a.schede.push_back(p);
    }
    return a;
}

}  // namespace kal::generatore
