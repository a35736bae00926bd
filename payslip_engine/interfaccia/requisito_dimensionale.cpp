#include "payslip_engine/interfaccia/requisito_dimensionale.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busdimd.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/fosoltip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bd = pds::busdimd;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace in = pds::inps;
namespace tq = pds::tabqu;

// From 2016 the workers of class '5' count towards the threshold.
constexpr int ANNO_CLASSE_5_INCLUSA = 2016;

bool tra(std::string_view codice, std::initializer_list<std::string_view> elenco) {
    for (std::string_view c : elenco)
        if (codice == c) return true;
    return false;
}

class Archivio {
  public:
    Archivio(const char* percorso, int accesso) : fd_(isam::isamoo(percorso, accesso, 'm')) {}
    ~Archivio() {
        if (fd_ >= 0) isam::isamcl(fd_);
    }
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;
    int fd() const { return fd_; }
    bool aperto() const { return fd_ >= 0; }

  private:
    int fd_;
};

// 'S' at the company's INPS position: its workers are not registered.
bool posizioneEsclusa(int azienda, int posizione) {
    Archivio inps("/usr/pag/base/inps", 'r');
    if (!inps.aperto()) return false;
    std::vector<char> r(static_cast<std::size_t>(in::tracciato.lunghezza), 0);
    *pds::posto(r.data(), in::IN_TIPO) = 'A';
    pds::setIntero(r.data(), in::IN_DITTA, azienda);
    pds::setIntero(r.data(), in::IN_NUMERO, posizione);
    if (isam::isamrk(inps.fd(), r.data(), 0) != 0) return false;
    return *pds::posto(r.data(), in::IN_ESCLUSA_SOGLIA) == 'S';
}

struct AltraBusta {
    const char* busta;
};

// Passes over the payslip itself; counts any other.
int contaAltra(char* letta, void* dati) {
    const char* busta = static_cast<AltraBusta*>(dati)->busta;
    const bool stessa = *pds::posto(letta, bu::BU_GENERE) == *pds::posto(busta, bu::BU_GENERE) &&
                        pds::intero(letta, bu::BU_NUMERO) == pds::intero(busta, bu::BU_NUMERO);
    return stessa ? 3 : 1;
}

// 1 when the employee has a base payslip of the year and month.
int fnLeggiBustaBaseDipendente(int dipendente, int anno, int mese) {
    return labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, "B", 0, mese,
                                                              ' ', 0, 0, nullptr, nullptr) > 0
               ? 1
               : 0;
}

}  // namespace

int fnIsContribuzioneIntermittente(const char* codice) {
    if (codice == nullptr) return 0;
    return tra(std::string_view(codice, 2), {"H0", "H1", "G0", "G1"}) ? 1 : 0;
}

int fnQualificaEsclusaSoglia(const char* busta, const char* qualifica,
                             const char* datiNuovoConguaglio) {
    std::vector<char> letti;
    if (datiNuovoConguaglio == nullptr) {
        letti.assign(DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, letti.data(), 1, 0) == 0)
            datiNuovoConguaglio = letti.data();
    }
    const char classe = *pds::posto(qualifica, tq::TQ_TIPO_QUALIFICA);
    if (tra(pds::testo(qualifica, tq::TQ_70), {"C1", "C2"}) || classe == 'Z' || classe == 'T' ||
        classe == 'V' || (classe == '5' && pds::intero(busta, bu::BU_ANNO) < ANNO_CLASSE_5_INCLUSA))
        return 1;
    if (datiNuovoConguaglio == nullptr || classe == '5') return 0;
    return tra(pds::testo(datiNuovoConguaglio, pds::abuste::AB_TIPO_CONTRIBUZIONE),
               {"A0", "B1", "B2", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2",
                "D3", "D4", "E1", "E2", "E3", "E4", "F1", "F2", "73", "F3", "F4"})
               ? 1
               : 0;
}

int fnCancellaRecordBusDimd(const char* percorso, int posizione, int anno, int mese,
                            int dipendente) {
    Archivio archivio(percorso, 'u');
    if (!archivio.aperto()) return -1;
    std::vector<char> r(static_cast<std::size_t>(bd::tracciato.lunghezza), 0);
    *pds::posto(r.data(), bd::BD_TIPO) = 'A';
    pds::setIntero(r.data(), bd::BD_POSIZIONE, posizione);
    pds::setIntero(r.data(), bd::BD_ANNO, anno);
    pds::setIntero(r.data(), bd::BD_MESE, mese);
    pds::setIntero(r.data(), bd::BD_DIPENDENTE, dipendente);
    if (isam::isamrk(archivio.fd(), r.data(), 0) != 0) return 0;
    if (isam::isamdr(archivio.fd(), r.data()) == 0) return 0;
    char testo[LUNGHEZZA_PERCORSO + 64];
    std::snprintf(testo, sizeof testo, "Errore <%d> in cancellazione archivio: %s",
                  isam::get_iserrno(), percorso);
    sbErroreBusta(99, testo);
    return 1;
}

int fnCancellaRecordBusDimdBusta(int azienda, const char* busta) {
    char percorso[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioBusDimd(azienda, percorso) <= 0) return -1;
    return fnCancellaRecordBusDimd(percorso, pds::intero(busta, bu::BU_POSIZIONE_INPS),
                                   pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                                   pds::intero(busta, bu::BU_DIPENDENTE));
}

int fnEsisteBustaTipi(const char* busta, const char* generi) {
    AltraBusta dati{busta};
    const int mese = pds::intero(busta, bu::BU_MESE);
    return labor::files::fnLAVFunzioneStandardLetturaBusteW32(
               pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), generi,
               0, mese, ' ', 0, 0, contaAltra, &dati) > 0
               ? 1
               : 0;
}

int sbRegistraDettaglioSoglia(const char* ditta, const char* anagrafica, const char* busta,
                              const char* datiNuovoConguaglio) {
    if (*pds::posto(busta, bu::BU_GENERE) != 'B') return 0;
    const int azienda = pds::intero(ditta, pds::ditte::DT_DITTA);
    const int posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    if (posizioneEsclusa(azienda, posizione)) return 1;
    std::vector<char> qualifica(DIMENSIONE_RECORD, 0);
    const int letta = labor::svc4::LeggiArchivioLire_Euro(
        pds::intero(busta, bu::BU_QUALIFICA), 0, '2', "/usr/pag/base/tabqu", qualifica.data(), 0);
    if (letta != 1) return letta;
    const int esclusa = fnQualificaEsclusaSoglia(busta, qualifica.data(), datiNuovoConguaglio);
    if (esclusa != 0) return esclusa;
    char percorso[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioBusDimd(azienda, percorso) <= 0) return 1;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    // A substitute's payslip replaces the registration of the worker he stands in for.
    const int sostituito = pds::intero(anagrafica, dip::DIP_SOSTITUZIONE);
    if (*pds::posto(anagrafica, dip::DIP_CLASSE_LAVORATORE) == '6' && sostituito != 0 &&
        fnLeggiBustaBaseDipendente(sostituito, anno, mese) == 1)
        fnCancellaRecordBusDimd(percorso, posizione, anno, mese, sostituito);

    std::vector<char> r(static_cast<std::size_t>(bd::tracciato.lunghezza), 0);
    pds::recordVuoto(bd::tracciato, r.data());
    *pds::posto(r.data(), bd::BD_TIPO) = 'A';
    pds::setIntero(r.data(), bd::BD_POSIZIONE, posizione);
    pds::setIntero(r.data(), bd::BD_ANNO, anno);
    pds::setIntero(r.data(), bd::BD_MESE, mese);
    pds::setIntero(r.data(), bd::BD_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    std::memcpy(pds::posto(r.data(), bd::BD_COGNOME), pds::posto(anagrafica, dip::DIP_COGNOME),
                bd::BD_COGNOME.lunghezza);
    std::memcpy(pds::posto(r.data(), bd::BD_NOME), pds::posto(anagrafica, dip::DIP_NOME),
                bd::BD_NOME.lunghezza);
    char genere = '\0';
    Dec valore;
    if (datiNuovoConguaglio != nullptr &&
        fnIsContribuzioneIntermittente(
            pds::posto(datiNuovoConguaglio, pds::abuste::AB_TIPO_CONTRIBUZIONE)) != 0) {
        // An intermittent worker counts by his equivalent of the month, which the solidarity
        // fund's own routine (sbEquivalenteIntermittente) computes; this engine does not compute
        // it yet, so an intermittent worker is not registered.
    } else {
        valore = pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME);
        genere = valore.zero() ? 'F' : 'P';
    }
    if (genere == '\0') return 0;
    *pds::posto(r.data(), bd::BD_GENERE) = genere;
    pds::setDec(r.data(), bd::BD_VALORE, valore);
    Archivio archivio(percorso, 'u');
    if (!archivio.aperto()) {
        char testo[LUNGHEZZA_PERCORSO + 64];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                      isam::get_iserrno(), percorso);
        sbErroreBusta(99, testo);
        return 1;
    }
    return fnScriviORiscriviRecord(archivio.fd(), r.data(), percorso);
}

int fnLeggiTipologiaFondo(const char* tipo, int lunghezza, char* record) {
    isam::ArchivioAperto archivio("/usr/pag/base/fosoltip", 'r', 'm');
    if (!archivio) return -1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    if (r.size() < static_cast<std::size_t>(pds::fosoltip::FT_FASCIA2_FONDO.fine())) return -1;
    pds::setLettera(r.data(), pds::fosoltip::FT_TIPO, 'A');
    std::memset(pds::posto(r.data(), pds::fosoltip::FT_CODICE), ' ',
                pds::fosoltip::FT_CODICE.lunghezza);
    std::memcpy(pds::posto(r.data(), pds::fosoltip::FT_CODICE), tipo,
                std::min<std::size_t>(static_cast<std::size_t>(lunghezza),
                                      pds::fosoltip::FT_CODICE.lunghezza));
    if (archivio.leggiEsatto(r) != 0) return 0;
    if (record != nullptr) std::memcpy(record, r.data(), r.size());
    return 1;
}

int fnControllaTipologiaFondo(const char* fondo) {
    namespace fs = pds::fonsol;
    const char* tipo = pds::posto(fondo, fs::FS_TIPO_FONDO);
    char testo[512];
    if (std::memcmp(tipo, "  ", 2) != 0 && tipo[0] != '\0') {
        if (fnLeggiTipologiaFondo(tipo, 2, nullptr) == 1) return 1;
        std::snprintf(testo, sizeof testo,
                      "E' obbligatorio compilare i campi relativi alla soglia dimensionale "
                      "all'interno della \"Tabella tipologia fondi solidariet\xe0\" per la "
                      "tipologia fondo %2.2s",
                      tipo);
    } else {
        std::string descrizione(pds::posto(fondo, fs::FS_DESCRIZIONE),
                                fs::FS_DESCRIZIONE.lunghezza);
        descrizione.erase(descrizione.find_last_not_of(" \0") + 1);
        std::snprintf(testo, sizeof testo,
                      "E' obbligatorio compilare il campo \"Tipologia fondo\" all'interno della "
                      "\"Tabella fondi solidariet\xe0\" con codice %d - %s",
                      pds::intero(fondo, fs::FS_CODICE), descrizione.c_str());
    }
    fnMessaggioBusta(0, 0, 0, 12, testo);
    return 0;
}

int fnRequisitoDimensionaleAzienda(CalcoloBustaContext* ctx, char* busta, int azienda) {
    (void)ctx;
    std::vector<char> ditta(DIMENSIONE_RECORD, '\0');
    if (fnLeggiArchivioBaseAzienda(azienda, ditta.data(), "pag", "ditte", 1) != 0) return 0;
    // The workforce detail of an earlier run is stale.
    const std::string reqdim = env::KalGetEnv32("HOME") + "/reqdim";
    sbCancellaFileTemp(reqdim.c_str());
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    if (fnLeggiTabellaFondoSolidarieta(
            azienda, pds::intero(ditta.data(), pds::ditte::DT_FONDO_SOLIDARIETA),
            pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data()) <= 0) {
        pds::setLettera(busta, bu::BU_FONDO_SOLIDARIETA, 'N');
        return 0;
    }
    pds::setLettera(busta, bu::BU_FONDO_SOLIDARIETA, 'S');
    fnControllaTipologiaFondo(fondo.data());
    return 1;
}

void sbRequisitoDimensionaleImmissione(CalcoloBustaContext* ctx, const char* busta, int azienda,
                                       int, int) {
    if (ctx != nullptr && busta == ctx->recordBusta)
        fnRequisitoDimensionaleAzienda(ctx, ctx->recordBusta, azienda);
    sbRegistraDettaglioSoglia(ctx->recordDitta, ctx->anagraficaDipendente, busta,
                              ctx->datiNuovoConguaglio);
}

}  // namespace kal::payslip
