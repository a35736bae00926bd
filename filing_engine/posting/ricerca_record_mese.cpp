/*
 * Decides which monthly record of a worker a payslip belongs to by working out the payslip's own
 * codes from the tables and comparing them with each candidate record. The search works out the
 * relationship codes and the position once, then walks the worker's records of the month and has
 * the qualification and contribution type compared for each. The position read goes through a
 * one-entry memory kept per thread, which answers only while a MemoriaPosizioneBusta is alive for
 * that payslip buffer.
 */
#include "filing_engine/posting/ricerca_record_mese.hpp"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace mt = pds::mtele;

constexpr int LUNGHEZZA_RECORD = 2048;

bool pieno(const char* r, int offset, int lunghezza) {
    return base::TestCampo(r, offset, lunghezza, base::TIPO_CARATTERI) != 0;
}
// Two bytes of each code are compared, so neither side needs a terminator.
bool traCodici(const char* codice, std::initializer_list<const char*> codici) {
    for (const char* c : codici)
        if (std::memcmp(codice, c, 2) == 0) return true;
    return false;
}
// Puts year and month into one number that sorts by time: June 2011 gives 201106, which is below
// 201201.
int periodo(int anno, int mese) {
    return anno * 100 + mese;
}

// December 2018: the candidate record's type is taken over for the types that the other data's
// category maps to it.
void sbTipoContribuzioneDicembre2018(const char* candidato, const char* busta, char* tipo) {
    namespace lf = labor::files;
    std::vector<char> altri(lf::LUNGHEZZA_RECORD_BUSTA, 0);
    // Without the other data the type stays as read, and the comparison that follows is made on it
    // unchanged.
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0) return;
    const char* categoria = pds::posto(altri.data(), pds::abuste::AB_CATEGORIA);
    const char* proposto = pds::posto(candidato, mt::MT_TIPO_CONTRIBUZIONE);
    if (traCodici(categoria, {"PA", "M0"})) {
        // The type is replaced by the candidate's own, so the caller's comparison then agrees.
        // With category "PA", type "Y1" and candidate "J9" the type becomes "J9"; with candidate
        // "J0" it stays "Y1" and the two differ.
        if (traCodici(proposto, {"J9", "K9"}) && traCodici(tipo, {"Y1", "Y2", "N1", "N2"}))
            std::memcpy(tipo, proposto, 2);
    } else if (traCodici(categoria, {"PB", "M1"})) {
        const int32_t assunzione = pds::intero(busta, bu::BU_DATA_ASSUNZIONE);
        // This group also needs a hiring date from 2017 on; a payslip without a hiring date keeps
        // its type.
        if (assunzione != 0 && core::dataDaNumero(assunzione).anno >= 2017 &&
            traCodici(proposto, {"J0", "J1", "J2", "J3", "J5", "K0", "K1", "K2", "K3", "K5"}) &&
            traCodici(tipo, {"W0", "W1", "W2", "Z0", "Z1", "Z2"}))
            std::memcpy(tipo, proposto, 2);
    }
}

}  // namespace

// The order of the rules matters. "L1" is cleared before the empty-type test, so a 2016 payslip
// with "L1" and the 'S' mark ends with "55". "94" is cleared after that test, so it stays blank
// even when the mark is set.
void sbRegoleTipoContribuzione(const char* busta, char* tipoLavoratore, char* tipo) {
    const int anno = pds::intero(busta, bu::BU_ANNO), mese = pds::intero(busta, bu::BU_MESE);
    if (anno >= 2015 && std::memcmp(tipo, "L1", 2) == 0) std::memcpy(tipo, "  ", 2);
    if (*pds::posto(busta, bu::BU_MEZZO_SGRAVIO) == 'S' && !pieno(tipo, 0, 2))
        std::memcpy(tipo, "55", 2);
    if (std::memcmp(tipo, "94", 2) == 0 && periodo(anno, mese) >= periodo(2011, 6)) {
        *tipoLavoratore = '4';
        std::memcpy(tipo, "  ", 2);
    }
}

int fnIsPosizioneINPSBustaDiversa(const char* parametri, const char* busta) {
    // Without a filter no payslip is excluded, and the position tables are not read at all.
    if (!filtroPosizioneImpostato(parametri)) return 0;
    char posizione[LUNGHEZZA_POSIZIONE_INPS];
    std::memset(posizione, ' ', sizeof posizione);
    // A payslip whose position cannot be read is not of the filtered position either.
    if (fnLeggiPosizioneINPS_Busta(aziendaParametri(parametri), busta, posizione) <= 0) return 1;
    return std::memcmp(pds::posto(posizione, pds::inps::IN_CODICE),
                       pds::posto(parametri, pds::parametri::PAR_FILTRO_POSIZIONE),
                       pds::parametri::PAR_FILTRO_POSIZIONE.lunghezza) != 0
               ? 1
               : 0;
}

// Rebuilds the payslip's worker type and contribution type in steps that depend on each other: the
// new adjustment data give the qualification, the qualification gives the worker type, and the
// period rules may then change both codes. The candidate is compared only with the final values,
// so a rule applied when a record is filled must be applied here too, or the payslip would not
// find its own record again.
int fnQualificaContribuzioneDiversa(const char* candidato, const char* datiSupplementari,
                                    const char* busta, const char* parametri) {
    namespace lf = labor::files;
    std::vector<char> nc(lf::LUNGHEZZA_RECORD_BUSTA, 0);
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), lf::MODO_LEGGI, 0) != 0) return -1;
    std::vector<char> qualifica(LUNGHEZZA_QUALIFICA, ' ');
    if (fnLeggiQualificaPeriodo(busta, nc.data(), qualifica.data()) <= 0) return -1;
    char tipoLavoratore = fnCodiceTipoQualifica(nc.data(), datiSupplementari, qualifica.data());
    char tipo[2] = {' ', ' '};
    if (labor::svc5::fnLeggiTipoContribuzioneW32(busta, 2, tipo, aziendaParametri(parametri), 0,
                                                 0) < 1)
        return -1;
    sbRegoleTipoContribuzione(busta, &tipoLavoratore, tipo);
    // The run's period is tested here, while the rules above go by the payslip's own year and
    // month. This step comes last because it looks at the type those rules have left.
    if (annoParametri(parametri) == 2018 && meseParametri(parametri) == 12)
        sbTipoContribuzioneDicembre2018(candidato, busta, tipo);
    // The two characters of the type are compared: the byte after them in the candidate is the
    // municipality code, which says nothing about the contribution.
    return *pds::posto(candidato, mt::MT_TIPO_LAVORATORE) != tipoLavoratore ||
                   std::memcmp(pds::posto(candidato, mt::MT_TIPO_CONTRIBUZIONE), tipo, 2) != 0
               ? 1
               : 0;
}

// The caller's record serves as the search key and is not written until a match is found, so after
// 0 or -1 it still holds what the caller put there. The first record in key order that agrees on
// all the codes wins.
int fnCercaRecordMteleLavoratore(char* recordLavoratore, const char* parametri, int fdMtele,
                                 const char* busta, const char* nuovoConguaglio,
                                 const char* dipendente, const char* datiSupplementari) {
    const int azienda = aziendaParametri(parametri);
    const char partTime = fnCodificaTipoRapportoPT_FT(busta, dipendente, azienda);
    const char determinato = fnCodificaTipoRapportoInd_Det(
        azienda, annoParametri(parametri), dipendente, datiSupplementari, busta, nuovoConguaglio);
    char posizione[LUNGHEZZA_POSIZIONE_INPS];
    std::memset(posizione, ' ', sizeof posizione);
    if (fnLeggiPosizioneINPS_BustaInLavoro(azienda, busta, posizione) <= 0) return -1;

    // The reads go into a copy, because the key and worker pointers below point into the caller's
    // record and must keep their values through the whole walk. Progressive 1 makes the walk start
    // from the first of the worker's records.
    std::vector<char> r(recordLavoratore, recordLavoratore + mt::tracciato.lunghezza);
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 1);
    const char* chiave = recordLavoratore;
    const char* lavoratore = pds::posto(chiave, mt::MT_LAVORATORE);
    // Key order: kind, year, month lead, so the first record of another kind or month ends the
    // worker's records of the month.
    const auto nelMese = [chiave](const char* x) {
        return std::memcmp(x, chiave, 2) == 0 &&
               pds::intero(x, mt::MT_ANNO) == pds::intero(chiave, mt::MT_ANNO) &&
               pds::intero(x, mt::MT_MESE) == pds::intero(chiave, mt::MT_MESE);
    };
    int rc = isam::isamrg(fdMtele, r.data(), 0);
    while ((rc = fnAlLavoratoreMtele(fdMtele, r.data(), lavoratore, rc, nelMese)) == 0 &&
           nelMese(r.data())) {
        // A record of the worker.
        const int diversa =
            fnQualificaContribuzioneDiversa(r.data(), datiSupplementari, busta, parametri);
        // A failed table read ends the search; going on could end in 0, which would tell the
        // caller that the worker has no matching record.
        if (diversa < 0) return -1;
        const bool suo =
            diversa == 0 &&
            std::memcmp(pds::posto(r.data(), mt::MT_POSIZIONE),
                        pds::posto(posizione, pds::inps::IN_CODICE), LUNGHEZZA_POSIZIONE) == 0 &&
            *pds::posto(r.data(), mt::MT_PART_TIME) == partTime &&
            *pds::posto(r.data(), mt::MT_TEMPO_DETERMINATO) == determinato;
        if (suo) {
            // This overwrites the key that the walk compares with, so the function must return at
            // once.
            std::memcpy(recordLavoratore, r.data(), LUNGHEZZA_RECORD);
            return 1;
        }
        rc = isam::isamrn(fdMtele, r.data(), 0);
    }
    return 0;
}

namespace {

// The innermost living object of the thread; the others are reached through precedente_.
thread_local MemoriaPosizioneBusta* memoriaPosizione = nullptr;
static_assert(sizeof MemoriaPosizioneBusta::posizione_ == LUNGHEZZA_POSIZIONE_INPS);

// What the position read takes from the payslip: its kind and its two position numbers.
void chiavePosizioneBusta(const char* busta, char* chiave) {
    namespace bu = pds::buste;
    // All 16 bytes are compared later, so the ones the three fields leave unused must have a fixed
    // value.
    std::memset(chiave, 0, 16);
    static_assert(bu::BU_GENERE.lunghezza + bu::BU_POSIZIONE_INPS.lunghezza +
                      bu::BU_NUMERO_POSIZIONE.lunghezza <=
                  16);
    char* p = chiave;
    for (const pds::Campo* c : {&bu::BU_GENERE, &bu::BU_POSIZIONE_INPS, &bu::BU_NUMERO_POSIZIONE}) {
        std::memcpy(p, pds::posto(busta, *c), static_cast<std::size_t>(c->lunghezza));
        p += c->lunghezza;
    }
}

}  // namespace

// Only the address of the payslip is kept, so the buffer must outlive this object. Nested objects
// must end in the reverse order of their creation, since each one puts its predecessor back.
MemoriaPosizioneBusta::MemoriaPosizioneBusta(const char* busta)
    : busta_(busta), precedente_(memoriaPosizione) {
    memoriaPosizione = this;
}

MemoriaPosizioneBusta::~MemoriaPosizioneBusta() {
    memoriaPosizione = precedente_;
}

MemoriaPosizioneBusta* MemoriaPosizioneBusta::attiva() {
    return memoriaPosizione;
}

// The buffer address is checked first, then the key taken from its present content, because the
// same buffer may have been changed or refilled since the first read. The memory holds one
// position: a successful read under another key or company replaces it.
int fnLeggiPosizioneINPS_BustaInLavoro(int azienda, const char* busta, char* recordPosizione) {
    MemoriaPosizioneBusta* m = MemoriaPosizioneBusta::attiva();
    if (m == nullptr || busta != m->busta_ || recordPosizione == nullptr)
        return fnLeggiPosizioneINPS_Busta(azienda, busta, recordPosizione);
    char chiave[sizeof m->chiaveBusta_];
    chiavePosizioneBusta(busta, chiave);
    if (m->piena_ && m->azienda_ == azienda &&
        std::memcmp(chiave, m->chiaveBusta_, sizeof chiave) == 0) {
        std::memcpy(recordPosizione, m->posizione_, LUNGHEZZA_POSIZIONE_INPS);
        return 1;
    }
    const int esito = fnLeggiPosizioneINPS_Busta(azienda, busta, recordPosizione);
    // A position found fills the whole 512-byte record; none found leaves it untouched.
    if (esito == 1) {
        m->piena_ = true;
        m->azienda_ = azienda;
        std::memcpy(m->chiaveBusta_, chiave, sizeof chiave);
        std::memcpy(m->posizione_, recordPosizione, LUNGHEZZA_POSIZIONE_INPS);
    }
    return esito;
}

}  // namespace kal::filing
