/*
 * Counts and gives back the family-allowance days held on the payslip's cigsol records, and
 * classifies the days of the attendance sheet for that count. The day tests read up to five event
 * codes of a day through a TabellaEventi, which looks up each event and its pay item. The
 * questions about an item's event go from the cigsol record's item to its evcigbs link and from
 * there to "evcig"; the declaration checks then search their own archives for that event. Apart
 * from the restoring function, which rewrites cigsol records and the payslip's day count, the code
 * only reads.
 */
#include "payslip_engine/cig/giorni_assegni_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_intervallo.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/libreria_denuncia.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/foglio_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/mdcigdip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace md = pds::mdcigdip;
namespace ur = pds::unicig_r;
namespace cs = pds::cigsol;
namespace di = pds::dip;
namespace eb = pds::evcigbs;
namespace ec = pds::evcig;
namespace ev = pds::eventi;
namespace pr = pds::pres;

// Ceiling for the payslip's family-allowance days when days are given back to it.
constexpr int GIORNI_MASSIMI = 26;
// Number of event codes looked at in each day of the sheet.
constexpr int SLOT = 5;
constexpr int TIPO_EVENTO_FONDO = 10;

// Only the first five characters decide, so the sixth may vary. A shorter or empty value is
// compared whole and does not match.
bool figurativa(std::string_view personalizzazione) {
    const std::string_view p = personalizzazione.substr(0, 5);
    return p == "CIGFI" || p == "CGSFI" || p == "CGDFI";
}

bool unoDi(std::string_view v, std::initializer_list<std::string_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), v) != elenco.end();
}

// The event is checked before its personalisation is asked for, because that lookup reads the pay
// item out of the event record and cannot take a null one.
bool eventoCigAssegni(TabellaEventi& t, int codice) {
    const char* e = t.evento(codice);
    return e != nullptr && figurativa(t.personalizzazione(codice, e));
}

std::string_view classe(const char* evento) {
    return pds::testo(evento, ev::EV_MARCA);
}

// An absence that the allowance of the day already covers: sickness, injury, maternity, blood
// donation, protected leaves and the like.
bool assenzaCoperta(TabellaEventi& t, int codice) {
    const char* e = t.evento(codice);
    // Only events of kind 'A' can cover a day; whatever class another kind carries, it stops here.
    if (e == nullptr || pds::lettera(e, ev::EV_GENERE) != 'A') return false;
    if (unoDi(classe(e),
              {"MAL", "MAO", "MAF", "MAS", "EMO", "RIE", "RIS", "RIC", "INF", "MAP", "DON",
               "IDS", "ALL", "RID", "GIO", "PEP", "ASP", "CON", "CVG", "SCI", "RIN"}))
        return true;
    // An absence marked 'S' here covers the day even when its class is not in the list above. The
    // personalisation comes last because it may need a read of the pay item's definition.
    if (pds::lettera(e, ev::EV_PAGATO_AZIENDA) == 'S') return true;
    return unoDi(t.personalizzazione(codice, e), {"FAHAN1", "FAHAN2", "HANDIC", "FIHAN1", "ASSING",
                                                  "PERNOR", "SCIOED", "ASHAND", "CON151"});
}

// Days not marked 'N' are settled by their first two events alone and their hours are not looked
// at. On the other days, hours or one covering absence are enough.
int copertoPresenze(TabellaEventi& t, const char* giorno, bool oreFisse) {
    if (pds::lettera(giorno, pr::PR_FESTIVO) != 'N') {
        // The first slot must hold a "FES" event; an empty slot or another class leaves the day
        // uncovered.
        const char* primo = t.evento(pds::intero(giorno, pr::PR_EVENTO, 0));
        if (primo == nullptr || classe(primo) != "FES") return 0;
        // The first of the month on a Saturday of a fixed-hours employee is counted by the week.
        if (oreFisse && pds::intero(giorno, pr::PR_GIORNO) == 1 &&
            pds::testo(giorno, pr::PR_GIORNO_SETTIMANA) == "SAB")
            return 0;
        // A holiday whose second slot holds a figurative supplement belongs to the supplement, so
        // it does not count as covered.
        if (eventoCigAssegni(t, pds::intero(giorno, pr::PR_EVENTO, 1))) return 0;
        return 1;
    }
    // Any hours other than zero cover the day, even beside a supplement event in one of its slots.
    if (!pds::dec(giorno, pr::PR_ORE).zero()) return 1;
    for (int k = 0; k < SLOT; ++k)
        if (assenzaCoperta(t, pds::intero(giorno, pr::PR_EVENTO, k))) return 1;
    return 0;
}

int cigPresenze(TabellaEventi& t, const char* giorno) {
    for (int k = 0; k < SLOT; ++k)
        if (eventoCigAssegni(t, pds::intero(giorno, pr::PR_EVENTO, k))) return 1;
    return 0;
}

// The event of the cigsol record's item: its link in evcigbs of company `azienda` (0 the work
// copy) and the event it names in "evcig". False when either is missing.
bool eventoDellaCausale(int azienda, const char* busta, int causale, std::vector<char>& legame,
                        std::vector<char>& evento) {
    // Both buffers are outputs: the callers take the CIG type from the link and the number, period
    // and codes from the event. They may use them only after true, since a failure can leave them
    // empty or partly filled.
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnPathArchivioEvCigBs(azienda, percorso) <= 0) return false;
    legame.assign(DIMENSIONE_RECORD, '\0');
    if (fnLeggiRecordEvCigBs(percorso, busta, causale, legame.data()) != 1) return false;
    isam::ArchivioAperto eventi("evcig", 'r', 'm');
    if (!eventi) return false;
    // The buffer has at least 1,024 bytes even when the archive's record is shorter, and the read
    // below is limited to the record's own length, so what lies beyond stays zero.
    evento.assign(static_cast<std::size_t>(std::max(eventi.lunghezzaRecord(), 1024)), '\0');
    // The key is the payslip's year, month and INPS position with the link's event number. The
    // read is exact, so an event of another month or position is not taken instead.
    pds::setIntero(evento.data(), ec::EC_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(evento.data(), ec::EC_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setIntero(evento.data(), ec::EC_POSIZIONE, pds::intero(busta, bu::BU_POSIZIONE_INPS));
    pds::setIntero(evento.data(), ec::EC_EVENTO, pds::intero(legame.data(), eb::EB_EVENTO));
    return eventi.leggiEsatto(std::span<char>(
               evento.data(), static_cast<std::size_t>(eventi.lunghezzaRecord()))) == 0;
}

// A figurative ordinary allowance of the solidarity fund whose event counts only under the
// single ceiling of 2022.
bool esclusaDalTestEventi(int azienda, const char* busta, int causale) {
    // True means the item is left out of the count. An item whose link or event cannot be read, or
    // whose link is of another type, is not left out.
    std::vector<char> legame, evento;
    if (!eventoDellaCausale(azienda, busta, causale, legame, evento)) return false;
    if (pds::intero(legame.data(), eb::EB_TIPO_CIG) != TIPO_EVENTO_FONDO) return false;
    const std::string codice(pds::testo(evento.data(), ec::EC_TIPO_CONTRIBUZIONE));
    // An empty code and one made only of spaces both count as blank. A blank code skips the
    // exclusion lookup and goes on to the ceiling test.
    const bool blank = codice.find_first_not_of(' ') == std::string::npos;
    if (!blank && fnIsTipoEventoCigEscluso(codice.c_str()) != 0) return false;
    using Test = int32_t (*)(const char*);
    // The routine is looked up once and its address kept for later calls. If it cannot be found,
    // the event is treated as not under the ceiling, so the item is left out.
    static const Test test =
        reinterpret_cast<Test>(fnRoutineMotoreDenuncia("PAG_fnTestCigMassimaleUnico2022_W32"));
    return test == nullptr || test(evento.data()) != 1;
}

}  // namespace

// Fixed-hours employee: monthly pay on calendar days without own hours, or a part-timer with
// own hours paid as "I" on a fixed-amount pay code.
bool oreFisse(const CalcoloBustaContext* ctx, const char* anagrafica) {
    // Own monthly hours separate the two cases: without them only the first test can succeed, with
    // them only the second.
    const bool orePartTime = !pds::dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE).zero();
    if (pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO) == '3' &&
        pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE) == 'S' && !orePartTime)
        return true;
    // The part-timer needs type 'I' and either '2' as the second character of the qualification's
    // pay code or the employee's own flag 'S'.
    return orePartTime && pds::lettera(anagrafica, di::DIP_TIPO_PART_TIME) == 'I' &&
           (ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
            pds::lettera(anagrafica, di::DIP_FLAG_PART_TIME) == 'S');
}

// The events table lives for this one call, so a caller testing a whole month has the events read
// anew for each day.
int fnGiornoCopertoPresenze(const char* giorno, int oreFisse) {
    TabellaEventi eventi;
    return copertoPresenze(eventi, giorno, oreFisse != 0);
}

int fnGiornoCigPresenze(const char* giorno) {
    TabellaEventi eventi;
    return cigPresenze(eventi, giorno);
}

int fnNuovaCig_GiorniAssegniCigFigAltriEventi(int azienda, const char* busta, const char* cigsol,
                                              int16_t* giorni, int testEventi) {
    // `giorni` may be null. When given it is cleared before the first exit, so a caller finds 0
    // there even if the archive path cannot be built.
    if (giorni != nullptr) *giorni = 0;
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnNuovaCig_SetPathArc(azienda, percorso) <= 0) return 0;
    const int esclusa = cigsol != nullptr ? pds::intero(cigsol, cs::CS_CAUSALE) : 0;
    // The reader receives the handle by address and sets it. It stays at -1 if nothing was opened,
    // which is why the closing below tests it.
    int handle = -1;
    int totale = 0;
    // Kept apart from the total because a record with 0 days still counts as found: the result is
    // then 1 with `giorni` at 0.
    bool contati = false;
    std::vector<char> record(LUNGHEZZA_RECORD_CIGSOL, '\0');
    while (fnLeggiRecordCigsolSuccessivo(percorso, &handle, busta, record.data()) == 1) {
        const int causale = pds::intero(record.data(), cs::CS_CAUSALE);
        // The pointer is tested as well as the code, so without a cigsol record nothing is
        // skipped, not even an item with code 0.
        if (cigsol != nullptr && causale == esclusa) continue;
        if (testEventi != 0 && esclusaDalTestEventi(azienda, busta, causale)) continue;
        totale += pds::intero(record.data(), cs::CS_GIORNI_EVENTO);
        contati = true;
    }
    if (handle >= 0) isam::isamcl(handle);
    if (giorni != nullptr) *giorni = static_cast<int16_t>(totale);
    return contati ? 1 : 0;
}
// The work goes in three steps: look for an item without days, collect the items that have some,
// then rewrite these and credit the payslip. With items of 6, 0 and 4 days, 10 go back and all
// three end at 0; with 6 and 4 nothing changes.
void sbRipristinaGiorniAssegniCig(char* busta) {
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnNuovaCig_SetPathArc(0, percorso) <= 0) return;
    // A payslip whose work copy was never made has no items holding days.
    if (base::Exists((std::string(percorso) + ".dat").c_str()) == 0) return;
    bool senzaGiorni = false;
    {
        int handle = -1;
        std::vector<char> record(LUNGHEZZA_RECORD_CIGSOL, '\0');
        while (fnLeggiRecordCigsolSuccessivo(percorso, &handle, busta, record.data()) == 1)
            if (pds::intero(record.data(), cs::CS_GIORNI_EVENTO) == 0) senzaGiorni = true;
        if (handle >= 0) isam::isamcl(handle);
    }
    // Reached when every item has its days, and also when the payslip has no items at all.
    if (!senzaGiorni) return;
    // Collect the records first, then rewrite them through the update handle.
    std::vector<std::vector<char>> conGiorni;
    int totale = 0;
    {
        int handle = -1;
        std::vector<char> record(LUNGHEZZA_RECORD_CIGSOL, '\0');
        while (fnLeggiRecordCigsolSuccessivo(percorso, &handle, busta, record.data()) == 1) {
            const int g = pds::intero(record.data(), cs::CS_GIORNI_EVENTO);
            if (g == 0) continue;
            totale += g;
            pds::setIntero(record.data(), cs::CS_GIORNI_EVENTO, 0);
            // The copy is stored with its days already at zero, while the total keeps what was
            // taken off. Records that have none need no rewriting and are not collected.
            conGiorni.push_back(record);
        }
        if (handle >= 0) isam::isamcl(handle);
    }
    // All items were already at zero, so there is nothing to give back.
    if (conGiorni.empty()) return;
    const int fd = isam::isamoo(percorso, 'u', 'm');
    // On a failed opening the function stops before any change: the items keep their days and the
    // payslip its count, so the days are not held twice.
    if (fd < 0) {
        char testo[LUNGHEZZA_PERCORSO + 64];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                      isam::get_iserrno(), percorso);
        sbErroreBusta(99, testo);
        return;
    }
    for (const std::vector<char>& r : conGiorni)
        fnScriviORiscriviRecord(fd, r.data(), percorso);
    isam::isamcl(fd);
    // The sum is cut at the ceiling: 14 days plus 10 given back make 24, while 20 plus 10 make 26
    // and not 30.
    pds::setIntero(
        busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI,
        std::min(GIORNI_MASSIMI, pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI) + totale));
}

int fnEventoCigGiaDichiaratoUniemens(int azienda, const char* anagrafica, const char* busta,
                                     const char* cigsol) {
    std::vector<char> legame, evento;
    // Without a readable link and event there is nothing to compare, and the answer is "not
    // declared".
    if (!eventoDellaCausale(azienda, busta, pds::intero(cigsol, cs::CS_CAUSALE), legame, evento))
        return 0;
    char percorso[64];
    // The company number is padded to four digits, so company 12 reads /usr/lav/0012/unicig_r.
    std::snprintf(percorso, sizeof percorso, "/usr/lav/%04d/unicig_r", azienda);
    isam::ArchivioAperto unicig(percorso, 'r', 'm');
    if (!unicig) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> r(static_cast<std::size_t>(unicig.lunghezzaRecord()), '\0');
    const std::span<char> immagine(r);
    // The worker's event may stand under either of these record types, so the month is scanned
    // once for each.
    for (const char* tipo : {"UC", "UP"}) {
        // The buffer still holds the last record read for the previous type. It is cleared so that
        // the new start key has only type, month and year set and begins at the first record of
        // the group.
        std::fill(r.begin(), r.end(), '\0');
        pds::setTesto(r.data(), ur::UR_TIPO, tipo);
        pds::setIntero(r.data(), ur::UR_MESE, mese);
        pds::setIntero(r.data(), ur::UR_ANNO, anno);
        for (int esito = unicig.leggiDaChiave(immagine); esito == 0;
             esito = unicig.leggiSuccessivo(immagine)) {
            // The records come in key order, so the first one of another type, month or year ends
            // the group. The break leaves only this scan, and the next type is still tried.
            if (pds::testo(r.data(), ur::UR_TIPO) != tipo ||
                pds::intero(r.data(), ur::UR_MESE) != mese ||
                pds::intero(r.data(), ur::UR_ANNO) != anno)
                break;
            // Worker, event number, both period dates and authorisation must all agree. An event
            // with the same number whose period was changed after the declaration is therefore not
            // taken as declared.
            if (pds::testo(r.data(), ur::UR_LAVORATORE) ==
                    pds::testo(anagrafica, di::DIP_CODICE_LAVORATORE) &&
                pds::intero(r.data(), ur::UR_EVENTO_CIG) ==
                    pds::intero(evento.data(), ec::EC_EVENTO) &&
                pds::data(r.data(), ur::TUCDATAIN) ==
                    pds::data(evento.data(), ec::EC_PERIODO_INIZIO) &&
                pds::data(r.data(), ur::TUCDATAFINE) ==
                    pds::data(evento.data(), ec::EC_PERIODO_FINE) &&
                pds::testo(r.data(), ur::TUCIDENT) ==
                    pds::testo(evento.data(), ec::EC_AUTORIZZAZIONE))
                return 1;
        }
    }
    return 0;
}

int fnEventoCigInModelloDipendente(int azienda, const char* busta, const char* cigsol) {
    std::vector<char> legame, evento;
    // The event is read to be sure that it exists in "evcig"; a link that names a missing event
    // gives 0 without opening the model archive.
    if (!eventoDellaCausale(azienda, busta, pds::intero(cigsol, cs::CS_CAUSALE), legame, evento))
        return 0;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/mdcigdip", azienda);
    isam::ArchivioAperto modello(percorso, 'r', 'm');
    if (!modello) return 0;
    std::vector<char> r(static_cast<std::size_t>(modello.lunghezzaRecord()), '\0');
    // The fields set from here on, with type 'D' and the employee, make up the key of one
    // employee's record for one event. The rest of the buffer stays zero.
    pds::setLettera(r.data(), md::MD_TIPO, 'D');
    pds::setIntero(r.data(), md::MD_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r.data(), md::MD_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setIntero(r.data(), md::MD_POSIZIONE, pds::intero(busta, bu::BU_POSIZIONE_INPS));
    pds::setIntero(r.data(), md::MD_EVENTO, pds::intero(evento.data(), ec::EC_EVENTO));
    pds::setIntero(r.data(), md::MD_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    // An exact read is enough because the key names a single employee and event; a missing record
    // and a read error both give 0.
    return modello.leggiEsatto(std::span<char>(r)) == 0 ? 1 : 0;
}

}  // namespace kal::payslip
