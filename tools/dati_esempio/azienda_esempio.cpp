#include "tools/dati_esempio/azienda_esempio.hpp"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/cauinps.hpp"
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
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"

namespace fs = std::filesystem;

namespace kal::strumenti {

namespace {

using core::Dec;
using pds::Record;

Dec importo(const char* testo) {
    return *Dec::daTesto(testo);
}

// Builds (anew) the archive of a layout at a logical path and adds the records.
int scriviArchivio(const std::string& logico, const pds::Tracciato& t,
                   const std::vector<Record>& record) {
    const std::string percorso = env::percorsoReale(logico);
    std::error_code e;
    fs::create_directories(fs::path(percorso).parent_path(), e);
    const auto chiavi = pds::descrizioniChiavi(t);
    if (isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                        static_cast<int>(chiavi.size()), 'C') < 0) {
        std::fprintf(stderr, "Errore <%d> in creazione archivio: %s\n", isam::get_iserrno(),
                     percorso.c_str());
        return 1;
    }
    int fd = isam::isamoo(percorso.c_str(), 'u', 'a');
    if (fd < 0) {
        std::fprintf(stderr, "Errore <%d> in apertura archivio: %s\n", isam::get_iserrno(),
                     percorso.c_str());
        return 1;
    }
    int esito = 0;
    for (const Record& r : record) {
        if (isam::isamwa(fd, r.dati()) != 0) {
            std::fprintf(stderr, "Errore <%d> in scrittura archivio: %s\n", isam::get_iserrno(),
                         percorso.c_str());
            esito = 1;
            break;
        }
    }
    isam::isamcl(fd);
    return esito;
}

Record ditta() {
    namespace d = pds::ditte;
    Record r(d::tracciato);
    r.setTesto(d::DT_TIPO, "A");
    r.setIntero(d::DT_DITTA, 1);
    r.setTesto(d::DT_RAGIONE_SOCIALE, "ALFA SRL");
    return r;
}

Record dittaLavoro() {
    namespace d = pds::lavditte;
    Record r(d::tracciato);
    r.setTesto(d::LD_TIPO, "A");
    r.setIntero(d::LD_DITTA, 1);
    r.setTesto(d::LD_RAGIONE_SOCIALE, "ALFA SRL");
    r.setIntero(d::LD_CODICE_MITTENTE, 1);
    return r;
}

Record mittente() {
    namespace c = pds::ced;
    Record r(c::tracciato);
    r.setTesto(c::CED_TIPO, "ced ");
    r.setIntero(c::CED_CODICE_MITTENTE, 1);
    r.setIntero(c::CED_TIPO_MITTENTE, 1);
    // The sender's data of the UniEmens file's header.
    r.setTesto(c::CDCF_PI, "01234567897");
    r.setTesto(c::CDRAG, "ALFA SRL");
    r.setTesto(c::CDCFRESPTRAS, "TSTRSS80A01H501Z");
    r.setTesto(c::CDCF_PI_SH, "01234567897");
    r.setTesto(c::CDSEDEINPS, "7000");
    return r;
}

Record posizioneInps() {
    namespace p = pds::inps;
    Record r(p::tracciato);
    r.setTesto(p::IN_TIPO, "A");
    r.setIntero(p::IN_DITTA, 1);
    r.setIntero(p::IN_NUMERO, 1);
    r.setTesto(p::IN_CODICE, "1234567890");
    r.setTesto(p::IN_DESCRIZIONE, "ALFA SRL SEDE DI ROMA");
    r.setTesto(p::IN_ACCENTRAMENTO, "N");
    return r;
}

Record dipendente(int numero, const char* cognome, const char* nome, const char* codice) {
    namespace d = pds::dip;
    Record r(d::tracciato);
    r.setTesto(d::DIP_TIPO, "A");
    r.setIntero(d::DIP_NUMERO, numero);
    r.setIntero(d::DIP_ANNO, 2024);
    r.setTesto(d::DIP_COGNOME, cognome);
    r.setTesto(d::DIP_NOME, nome);
    r.setTesto(d::DIP_CODICE_LAVORATORE, codice);
    r.setData(d::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 1));
    r.setTesto(d::DIP_CONTRATTO, "01");
    r.setTesto(d::DIP_LIVELLO, "A");
    r.setIntero(d::DIP_QUALIFICA, 1);
    r.setTesto(d::DIP_603, "H501");
    r.setIntero(d::DIP_POSIZIONE_INPS, 1);
    return r;
}

// The payslip key (letter, year, employee, month, kind "B", number 0) leads both the payslip and
// its pay-item record.
struct CampiChiave {
    const pds::Campo &tipo, &anno, &dipendente, &mese, &genere, &numero;
};
void chiaveBusta(Record& r, const CampiChiave& c, const char* lettera, int dipendente, int mese) {
    r.setTesto(c.tipo, lettera);
    r.setIntero(c.anno, 2024);
    r.setIntero(c.dipendente, dipendente);
    r.setIntero(c.mese, mese);
    r.setTesto(c.genere, "B");
    r.setIntero(c.numero, 0);
}

Record busta(int dipendente, int mese) {
    namespace b = pds::buste;
    Record r(b::tracciato);
    chiaveBusta(r,
                {b::BU_TIPO, b::BU_ANNO, b::BU_DIPENDENTE, b::BU_MESE, b::BU_GENERE, b::BU_NUMERO},
                "B", dipendente, mese);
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
    r.setData(b::BU_PERIODO_INIZIO, core::numeroGiorno(2024, mese, 1));
    r.setData(b::BU_PERIODO_FINE, core::numeroGiorno(2024, mese, core::giorniNelMese(2024, mese)));
    r.setIntero(b::BU_QUALIFICA, 1);
    r.setTesto(b::BU_LIVELLO, "A");
    // Program release 14.2.70 of the payslip.
    r.setIntero(b::BU_RILASCIO, 14, 0);
    r.setIntero(b::BU_RILASCIO, 2, 1);
    r.setIntero(b::BU_RILASCIO, 70, 2);
    return r;
}

Record vociBusta(int dipendente, int mese) {
    namespace c = pds::cbuste;
    Record r(c::tracciato);
    chiaveBusta(r,
                {c::CB_TIPO, c::CB_ANNO, c::CB_DIPENDENTE, c::CB_MESE, c::CB_GENERE, c::CB_NUMERO},
                "C", dipendente, mese);
    r.setIntero(c::CB_CODICE, 1, 0);
    r.setDec(c::CB_IMPORTO, importo("2000.00"), 0);
    r.setIntero(c::CB_CODICE, 50, 1);
    r.setDec(c::CB_IMPORTO, importo("30.00"), 1);
    return r;
}

// The payslip's companions that the monthly computation reads: other data ('D') and
// new-adjustment data ('E') in abuste, the S data in sbuste; empty but present.
Record datiBusta(const char* lettera, int dipendente, int mese) {
    namespace a = pds::abuste;
    Record r(a::tracciato);
    chiaveBusta(r,
                {a::AB_TIPO, a::AB_ANNO, a::AB_DIPENDENTE, a::AB_MESE, a::AB_GENERE, a::AB_NUMERO},
                lettera, dipendente, mese);
    return r;
}

Record datiSBusta(int dipendente, int mese) {
    namespace s = pds::sbuste;
    Record r(s::tracciato);
    chiaveBusta(r,
                {s::SB_TIPO, s::SB_ANNO, s::SB_DIPENDENTE, s::SB_MESE, s::SB_GENERE, s::SB_NUMERO},
                "S", dipendente, mese);
    return r;
}

Record datiSupplementari(int numero) {
    namespace d = pds::dipa;
    Record r(d::tracciato);
    r.setTesto(d::DA_TIPO, "A");
    r.setIntero(d::DA_NUMERO, numero);
    r.setIntero(d::DA_ANNO, 2024);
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

// The payroll tables the month's master data read: qualification 1 and contract "01" level "A".
// The qualification's worker-type letter, which the month's master data copy into the worker's
// declaration: "2", an office worker.
constexpr int TQ_TIPO_LAVORATORE = 1310;

Record qualifica() {
    namespace q = pds::tabqu;
    Record r(q::tracciato);
    r.setTesto(q::TQ_TIPO, "2");
    r.setIntero(q::TQ_CODICE, 1);
    r.dati()[TQ_TIPO_LAVORATORE] = '2';
    return r;
}

Record contratto() {
    namespace c = pds::tabco;
    Record r(c::tracciato);
    r.setTesto(c::TC_TIPO, "1");
    r.setTesto(c::TC_CONTRATTO, "01");
    r.setTesto(c::TC_LIVELLO, "A");
    return r;
}

// A worker of the labour area's own registry, declared as an employee of position 1.
Record lavoratoreRegistro() {
    namespace l = pds::lavdip;
    Record r(l::tracciato);
    r.setTesto(l::LV_TIPO, "A");
    r.setIntero(l::LV_NUMERO, 101);
    r.setIntero(l::LV_ANNO, 0);
    r.setTesto(l::LV_COGNOME, "VERDI");
    r.setTesto(l::LV_NOME, "LUCA");
    r.setTesto(l::LV_CODICE_LAVORATORE, "TSTVRD75C03H501K");
    r.setData(l::LV_DATA_INIZIO, core::numeroGiorno(2023, 6, 1));
    r.setTesto(l::LV_COMUNE, "H501");
    r.setIntero(l::LV_POSIZIONE_INPS, 1);
    r.setTesto(l::LV_DICHIARATO, "S", 0);
    return r;
}

// A worker's card in the labour area's registry "dip" (year 0), by which a run on this company
// finds the workers picked for it.
Record schedaLavoro(int numero, const char* cognome, const char* nome, const char* codice) {
    namespace l = pds::lavdip;
    Record r(l::tracciato);
    r.setTesto(l::LV_TIPO, "A");
    r.setIntero(l::LV_NUMERO, numero);
    r.setIntero(l::LV_ANNO, 0);
    r.setTesto(l::LV_COGNOME, cognome);
    r.setTesto(l::LV_NOME, nome);
    r.setTesto(l::LV_CODICE_LAVORATORE, codice);
    return r;
}

// The company's master record of the unified registry: 2,048 bytes keyed by 'A' and the code.
int scriviAnagraficaUnica() {
    constexpr int LUNGHEZZA_UNICA = 2048;
    const std::string percorso = env::percorsoReale("/usr/base/unica");
    std::error_code e;
    fs::create_directories(fs::path(percorso).parent_path(), e);
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 2;
    chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 1};
    chiave.parti[1] = {isam::PARTE_INTERO, 1, 2};
    std::string unica(LUNGHEZZA_UNICA, ' ');
    unica[0] = 'A';
    core::salvaInt16(unica.data() + 1, 1);
    // The company's tax code.
    unica.replace(3, 11, "01234567897");
    if (isam::ais_build(percorso.c_str(), LUNGHEZZA_UNICA, 0, &chiave, 1, 'C') < 0) return 1;
    const int fd = isam::isamoo(percorso.c_str(), 'u', 'a');
    if (fd < 0) return 1;
    const int esito = isam::isamwa(fd, unica.data()) == 0 ? 0 : 1;
    isam::isamcl(fd);
    if (esito != 0) std::fprintf(stderr, "Errore in scrittura archivio: %s\n", percorso.c_str());
    return esito;
}

// The company's declaration archives of the labour area, empty.
int scriviArchiviDichiarazione() {
    int esito = 0;
    for (const pds::Tracciato* t : pds::tracciati())
        if (t->area == "lav" && t->nome != "lavdip")
            esito |= scriviArchivio("/usr/lav/0001/" + std::string(t->nome), *t, {});
    return esito;
}

}  // namespace

int creaAziendaEsempio() {
    int esito = 0;
    esito |= scriviArchivio("/usr/pag/base/ditte", pds::ditte::tracciato, {ditta()});
    esito |= scriviArchivio("/usr/pag/base/inps", pds::inps::tracciato, {posizioneInps()});
    esito |= scriviArchivio("/usr/lav/base/lavditte", pds::lavditte::tracciato, {dittaLavoro()});
    esito |= scriviArchivio("/usr/lav/base/ced", pds::ced::tracciato, {mittente()});
    esito |= scriviArchivio("/usr/pag/0001/dip", pds::dip::tracciato,
                            {dipendente(1, "ROSSI", "MARIO", "TSTRSS80A01H501Z"),
                             dipendente(2, "BIANCHI", "ANNA", "TSTBNC85B41H501X")});
    esito |=
        scriviArchivio("/usr/pag/0001/buste", pds::buste::tracciato, {busta(1, 3), busta(2, 2)});
    esito |= scriviArchivio("/usr/pag/0001/cbuste", pds::cbuste::tracciato,
                            {vociBusta(1, 3), vociBusta(2, 2)});
    esito |= scriviArchivio(
        "/usr/pag/0001/abuste", pds::abuste::tracciato,
        {datiBusta("D", 1, 3), datiBusta("E", 1, 3), datiBusta("D", 2, 2), datiBusta("E", 2, 2)});
    esito |= scriviArchivio("/usr/pag/0001/sbuste", pds::sbuste::tracciato,
                            {datiSBusta(1, 3), datiSBusta(2, 2)});
    esito |= scriviArchivio("/usr/pag/0001/dipa", pds::dipa::tracciato,
                            {datiSupplementari(1), datiSupplementari(2)});
    // The company's TFR accruals, none yet.
    esito |= scriviArchivio("/usr/pag/0001/acctfr", pds::acctfr::tracciato, {});
    esito |= scriviArchivio("/usr/pag/0001/rectfrso", pds::rectfrso::tracciato, {});
    // The payslips' CIG-event work records: no payslip of the sample has a CIG event.
    esito |= scriviArchivio("/usr/pag/0001/evcigbs", pds::evcigbs::tracciato, {});
    // The company's wage-supplement events: none in the sample.
    esito |= scriviArchivio("/usr/pag/0001/evcig", pds::evcig::tracciato, {});
    // The payslips' fund-contribution details: none in the sample.
    esito |= scriviArchivio("/usr/pag/0001/busconfs", pds::busconfs::tracciato, {});
    // The leave ledger and the general tables: nothing recorded in the sample.
    esito |= scriviArchivio("/usr/pag/0001/feper", pds::feper::tracciato, {});
    esito |= scriviArchivio("/usr/pag/base/tabe", pds::tabe::tracciato, {});
    // The mobility instalments of the company's positions: none.
    esito |= scriviArchivio("/usr/pag/base/inpsmob", pds::inpsmob::tracciato, {});
    esito |= scriviArchivio("/usr/pag/base/ditfon", pds::ditfon::tracciato, {});
    esito |= scriviArchivio("/usr/pag/0001/inpsmobd", pds::inpsmobd::tracciato, {});
    esito |= scriviArchivio("/usr/pag/0001/dipprec", pds::dipprec::tracciato, {});
    esito |= scriviArchivio("/usr/pag/base/tabqu", pds::tabqu::tracciato, {qualifica()});
    esito |= scriviArchivio("/usr/pag/base/tabco", pds::tabco::tracciato, {contratto()});
    esito |= scriviArchivio("/usr/pag/base/codm10", pds::codm10::tracciato,
                            {codiceContributoLavoratore()});
    esito |= scriviAnagraficaUnica();
    // The payroll's calendars and timetables: none, the workers follow the default calendar.
    esito |= scriviArchivio("/usr/pag/base/calenda", pds::calenda::tracciato, {});
    esito |= scriviArchivio("/usr/pag/base/orari", pds::orari::tracciato, {});
    // INPS's table of the bilateral-convention causals, none in the sample.
    esito |= scriviArchivio("/usr/base/cauinps", pds::cauinps::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/atele", pds::atele::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/ateldmag", pds::ateldmag::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/codcontr", pds::codcontr::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/codconbs", pds::codconbs::tracciato, {});
    esito |= scriviArchivio("/usr/lav/base/lavinps", pds::lavinps::tracciato, {posizioneInps()});
    esito |= scriviArchiviDichiarazione();
    esito |= scriviArchivio("/usr/lav/0001/lavdip", pds::lavdip::tracciato, {lavoratoreRegistro()});
    esito |= scriviArchivio("/usr/lav/0001/dip", pds::lavdip::tracciato,
                            {schedaLavoro(1, "ROSSI", "MARIO", "TSTRSS80A01H501Z"),
                             schedaLavoro(2, "BIANCHI", "ANNA", "TSTBNC85B41H501X"),
                             schedaLavoro(101, "VERDI", "LUCA", "TSTVRD75C03H501K")});
    return esito;
}

}  // namespace kal::strumenti
