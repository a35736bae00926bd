#include "tools/generatore/azienda.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/cauinps.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/lav/ateldmag.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/codconbs.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/lavinps.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/acctfr.hpp"
#include "platform/descriptors/pag/busconfs.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditfon.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/inpsmob.hpp"
#include "platform/descriptors/pag/inpsmobd.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/rectfrso.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "tools/generatore/archivi.hpp"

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

// The payroll tables the month's master data read: qualification 1, an office worker, whose
// worker-type letter the month's master data copy into the worker's declaration.
Record qualifica() {
    namespace q = pds::tabqu;
    Record r(q::tracciato);
    r.setTesto(q::TQ_TIPO, "2");
    r.setIntero(q::TQ_CODICE, 1);
    r.setTesto(q::TQ_TIPO_LAVORATORE, "2");
    return r;
}

// Contract "01", level "A".
Record contratto() {
    namespace c = pds::tabco;
    Record r(c::tracciato);
    r.setTesto(c::TC_TIPO, "1");
    r.setTesto(c::TC_CONTRATTO, "01");
    r.setTesto(c::TC_LIVELLO, "A");
    return r;
}

// The company's declaration archives of the labour area, empty.
int scriviArchiviDichiarazione(const std::string& cartella) {
    int esito = 0;
    for (const pds::Tracciato* t : pds::tracciati())
        if (t->area == "lav" && t->nome != "lavdip")
            esito |= scriviArchivio(cartella + std::string(t->nome), *t, {});
    return esito;
}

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
    r.setTesto(c::CDCF_PI_SH, a.codiceFiscale);
    r.setTesto(c::CDSEDEINPS, a.sedeInps);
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

Record anagraficaUnica(int codice, const std::string& codiceFiscale) {
    namespace u = pds::unica;
    // The registry keeps its records blank-filled.
    Record r(u::tracciato, std::string(static_cast<std::size_t>(u::tracciato.lunghezza), ' '));
    r.setTesto(u::AUTR, "A");
    r.setIntero(u::AUCODNO, codice);
    r.setTesto(u::AUCODFI, codiceFiscale);
    return r;
}

Record dipendente(const Azienda& a, const Persona& p) {
    namespace d = pds::dip;
    Record r(d::tracciato);
    r.setTesto(d::DIP_TIPO, "A");
    r.setIntero(d::DIP_NUMERO, p.numero);
    r.setIntero(d::DIP_ANNO, a.anno);
    r.setTesto(d::DIP_COGNOME, p.cognome);
    r.setTesto(d::DIP_NOME, p.nome);
    r.setTesto(d::DIP_CODICE_LAVORATORE, p.codiceFiscale);
    r.setData(d::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 1));
    r.setTesto(d::DIP_CONTRATTO, "01");
    r.setTesto(d::DIP_LIVELLO, "A");
    r.setIntero(d::DIP_QUALIFICA, 1);
    r.setTesto(d::DIP_603, "H501");
    r.setIntero(d::DIP_POSIZIONE_INPS, 1);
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

Record busta(const Azienda& a, int dipendente, int mese) {
    namespace b = pds::buste;
    Record r(b::tracciato);
    chiaveBusta(r,
                {b::BU_TIPO, b::BU_ANNO, b::BU_DIPENDENTE, b::BU_MESE, b::BU_GENERE, b::BU_NUMERO},
                "B", a.anno, dipendente, mese);
    r.setIntero(b::BU_POSIZIONE_INPS, 1);
    r.setTesto(b::BU_CONTRATTO, "01");
    r.setTesto(b::BU_PART_TIME, "F");
    r.setTesto(b::BU_198, "I");
    r.setTesto(b::BU_218, "1");
    r.setDec(b::BU_48, importo("26.00"));
    r.setDec(b::BU_IMPONIBILE_CONTRIBUTI, importo("2000.00"));
    r.setDec(b::BU_ALIQUOTA, importo("9.19"));
    r.setDec(b::BU_ALIQUOTA_2, importo("9.19"));
    r.setData(b::BU_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 1));
    r.setData(b::BU_PERIODO_INIZIO, core::numeroGiorno(a.anno, mese, 1));
    r.setData(b::BU_PERIODO_FINE,
              core::numeroGiorno(a.anno, mese, core::giorniNelMese(a.anno, mese)));
    r.setIntero(b::BU_QUALIFICA, 1);
    r.setTesto(b::BU_LIVELLO, "A");
    // Program release 14.2.70 of the payslip.
    r.setIntero(b::BU_RILASCIO, 14, 0);
    r.setIntero(b::BU_RILASCIO, 2, 1);
    r.setIntero(b::BU_RILASCIO, 70, 2);
    return r;
}

Record vociBusta(const Azienda& a, int dipendente, int mese) {
    namespace c = pds::cbuste;
    Record r(c::tracciato);
    chiaveBusta(r,
                {c::CB_TIPO, c::CB_ANNO, c::CB_DIPENDENTE, c::CB_MESE, c::CB_GENERE, c::CB_NUMERO},
                "C", a.anno, dipendente, mese);
    r.setIntero(c::CB_CODICE, 1, 0);
    r.setDec(c::CB_IMPORTO, importo("2000.00"), 0);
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

Record datiSBusta(const Azienda& a, int dipendente, int mese) {
    namespace s = pds::sbuste;
    Record r(s::tracciato);
    chiaveBusta(r,
                {s::SB_TIPO, s::SB_ANNO, s::SB_DIPENDENTE, s::SB_MESE, s::SB_GENERE, s::SB_NUMERO},
                "S", a.anno, dipendente, mese);
    return r;
}

int creaAzienda(const Azienda& a) {
    const std::string paghe = fmt::format("/usr/pag/{:04d}/", a.codice);
    const std::string lavoro = fmt::format("/usr/lav/{:04d}/", a.codice);
    std::vector<Record> dip, buste, cbuste, abuste, sbuste, dipa;
    for (const Dipendente& d : a.dipendenti) {
        const int n = d.persona.numero;
        dip.push_back(dipendente(a, d.persona));
        buste.push_back(busta(a, n, d.meseBusta));
        cbuste.push_back(vociBusta(a, n, d.meseBusta));
        abuste.push_back(datiBusta(a, "D", n, d.meseBusta));
        abuste.push_back(datiBusta(a, "E", n, d.meseBusta));
        sbuste.push_back(datiSBusta(a, n, d.meseBusta));
        dipa.push_back(datiSupplementari(a, n));
    }
    std::vector<Record> registro, schede;
    for (const Persona& p : a.registro)
        registro.push_back(lavoratoreRegistro(p));
    for (const Persona& p : a.schede)
        schede.push_back(schedaLavoro(p));

    int esito = 0;
    esito |= scriviArchivio("/usr/pag/base/ditte", pds::ditte::tracciato, {ditta(a)});
    esito |= scriviArchivio("/usr/pag/base/inps", pds::inps::tracciato, {posizioneInps(a)});
    esito |= scriviArchivio("/usr/lav/base/lavditte", pds::lavditte::tracciato, {dittaLavoro(a)});
    esito |= scriviArchivio("/usr/lav/base/ced", pds::ced::tracciato, {mittente(a)});
    esito |= scriviArchivio(paghe + "dip", pds::dip::tracciato, dip);
    esito |= scriviArchivio(paghe + "buste", pds::buste::tracciato, buste);
    esito |= scriviArchivio(paghe + "cbuste", pds::cbuste::tracciato, cbuste);
    esito |= scriviArchivio(paghe + "abuste", pds::abuste::tracciato, abuste);
    esito |= scriviArchivio(paghe + "sbuste", pds::sbuste::tracciato, sbuste);
    esito |= scriviArchivio(paghe + "dipa", pds::dipa::tracciato, dipa);
    // The company's TFR accruals, none yet.
    esito |= scriviArchivio(paghe + "acctfr", pds::acctfr::tracciato, {});
    esito |= scriviArchivio(paghe + "rectfrso", pds::rectfrso::tracciato, {});
    // The payslips' CIG-event work records and the company's wage-supplement events: none.
    esito |= scriviArchivio(paghe + "evcigbs", pds::evcigbs::tracciato, {});
    esito |= scriviArchivio(paghe + "evcig", pds::evcig::tracciato, {});
    // The payslips' fund-contribution details: none.
    esito |= scriviArchivio(paghe + "busconfs", pds::busconfs::tracciato, {});
    // The leave ledger and the general tables: nothing recorded.
    esito |= scriviArchivio(paghe + "feper", pds::feper::tracciato, {});
    esito |= scriviArchivio("/usr/pag/base/tabe", pds::tabe::tracciato, {});
    // The mobility instalments of the company's positions: none.
    esito |= scriviArchivio("/usr/pag/base/inpsmob", pds::inpsmob::tracciato, {});
    esito |= scriviArchivio("/usr/pag/base/ditfon", pds::ditfon::tracciato, {});
    esito |= scriviArchivio(paghe + "inpsmobd", pds::inpsmobd::tracciato, {});
    esito |= scriviArchivio(paghe + "dipprec", pds::dipprec::tracciato, {});
    esito |= scriviArchivio("/usr/pag/base/tabqu", pds::tabqu::tracciato, {qualifica()});
    esito |= scriviArchivio("/usr/pag/base/tabco", pds::tabco::tracciato, {contratto()});
    esito |= scriviArchivio("/usr/pag/base/codm10", pds::codm10::tracciato,
                            {codiceContributoLavoratore()});
    esito |= scriviArchivio("/usr/base/unica", pds::unica::tracciato,
                            {anagraficaUnica(a.codice, a.codiceFiscale)});
    // The payroll's calendars and timetables: none, the workers follow the default calendar.
    esito |= scriviArchivio("/usr/pag/base/calenda", pds::calenda::tracciato, {});
    esito |= scriviArchivio("/usr/pag/base/orari", pds::orari::tracciato, {});
    // INPS's table of the bilateral-convention causals: none.
    esito |= scriviArchivio("/usr/base/cauinps", pds::cauinps::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/atele", pds::atele::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/ateldmag", pds::ateldmag::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/codcontr", pds::codcontr::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/codconbs", pds::codconbs::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/lavinps", pds::lavinps::tracciato, {posizioneInps(a)});
    esito |= scriviArchiviDichiarazione(lavoro);
    esito |= scriviArchivio(lavoro + "lavdip", pds::lavdip::tracciato, registro);
    esito |= scriviArchivio(lavoro + "dip", pds::lavdip::tracciato, schede);
    return esito;
}

}  // namespace kal::generatore
