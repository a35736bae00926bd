#include "payslip_engine/contesto/mese_elaborato.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmadip.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/caeuni.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/edile.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/descriptors/pag/rilsa.hpp"
#include "platform/descriptors/pag/unific.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dd = pds::dmadip;
namespace dip = pds::dip;
namespace in = pds::inps;
namespace mt = pds::mtele;
namespace pa = pds::posagr;
namespace pe = pds::posent;

constexpr const char* ARCHIVIO_POSIZIONI = "/usr/pag/base/inps";
constexpr int LUNGHEZZA_POSIZIONE_INPS = in::tracciato.lunghezza;

std::string percorsoDitta(const char* area, int azienda, const char* archivio) {
    char p[64];
    core::componiTesto(p, sizeof p, FMT_COMPILE("/usr/{}/{:04d}/{}"), area, azienda, archivio);
    return p;
}

bool severanza(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

bool vuoto(const char* record, const pds::Campo& campo) {
    const char* p = pds::posto(record, campo);
    return std::all_of(p, p + campo.lunghezza, [](char c) { return c == ' ' || c == '\0'; });
}

// The position code of a declaration record: the text, blank-padded to its ten characters.
std::string codicePosizione(const char* testo, std::size_t lunghezza) {
    std::string c(testo, std::min(lunghezza, static_cast<std::size_t>(mt::MT_POSIZIONE.lunghezza)));
    c.resize(mt::MT_POSIZIONE.lunghezza, ' ');
    return c;
}

// The worker's declaration record of the month: record type, month, year, position code and
// worker code exactly as asked.
class Dichiarazioni {
  public:
    Dichiarazioni(int azienda, const char* busta, const char* lavoratore)
        : archivio_(percorsoDitta("lav", azienda, "mtele"), 'r', 'm'),
          anno_(pds::intero(busta, bu::BU_ANNO)),
          mese_(pds::intero(busta, bu::BU_MESE)),
          lavoratore_(lavoratore) {}

    bool cerca(const char* tipo, const std::string& posizione) {
        cercato_ = true;
        if (!archivio_) return false;
        std::vector<char> r(static_cast<std::size_t>(archivio_.lunghezzaRecord()), '\0');
        pds::setTesto(r.data(), mt::MT_TIPO, tipo);
        pds::setIntero(r.data(), mt::MT_MESE, mese_);
        pds::setIntero(r.data(), mt::MT_ANNO, anno_);
        std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE), posizione.data(),
                    mt::MT_POSIZIONE.lunghezza);
        std::memcpy(pds::posto(r.data(), mt::MT_LAVORATORE), lavoratore_,
                    mt::MT_LAVORATORE.lunghezza);
        pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 0);
        const std::vector<char> chiave = r;
        if (archivio_.leggiDaChiave(r) != 0) return false;
        for (const pds::Campo* c :
             {&mt::MT_TIPO, &mt::MT_MESE, &mt::MT_ANNO, &mt::MT_POSIZIONE, &mt::MT_LAVORATORE})
            if (std::memcmp(pds::posto(r.data(), *c), pds::posto(chiave.data(), *c),
                            c->lunghezza) != 0)
                return false;
        return true;
    }
    bool cercato() const { return cercato_; }

  private:
    isam::ArchivioAperto archivio_;
    int anno_;
    int mese_;
    const char* lavoratore_;
    bool cercato_ = false;
};

// The agricultural position of the payslip, when it has one that is catalogued: its code.
bool posizioneAgricola(int azienda, const char* busta, std::string& codice) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int numero = genere == 'A' || genere == 'B'
                           ? pds::intero(busta, bu::BU_POSIZIONE_AGRICOLA)
                           : pds::intero(busta, bu::BU_NUMERO_POSIZIONE_CIL);
    if (numero <= 0) return false;
    std::vector<char> p(static_cast<std::size_t>(pa::tracciato.lunghezza), '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(numero, azienda, 'A', "/usr/pag/base/posagr", p.data(),
                                            1) != 1)
        return false;
    char testo[16];
    std::snprintf(testo, sizeof testo, "%3.3s%3.3s%02d",
                  std::string(pds::testo(p.data(), pa::PA_CODICE_DICHIARAZIONE_1)).c_str(),
                  std::string(pds::testo(p.data(), pa::PA_CODICE_DICHIARAZIONE_2)).c_str(),
                  pds::intero(p.data(), pa::PA_PROGRESSIVO_DICHIARAZIONE));
    codice = codicePosizione(testo, std::strlen(testo));
    return true;
}

// Whether the company's public-sector workers hold the worker ('A' record of his tax code).
bool dipendentePubblico(int azienda, const char* lavoratore) {
    isam::ArchivioAperto a(percorsoDitta("lav", azienda, "dmadip"), 'r', 'm');
    if (!a) return false;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    pds::setTesto(r.data(), dd::DD_TIPO, "A");
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), dd::DD_TIPO) != 'A') break;
        if (std::memcmp(pds::posto(r.data(), dd::DD_LAVORATORE), lavoratore,
                        dd::DD_LAVORATORE.lunghezza) == 0)
            return true;
    }
    return false;
}

struct UltimaBusta {
    char* destinazione;
    int letta = 0;
};

int copiaUltima(char* busta, void* dati) {
    auto& u = *static_cast<UltimaBusta*>(dati);
    std::memcpy(u.destinazione, busta, static_cast<std::size_t>(bu::tracciato.lunghezza));
    u.letta = 1;
    return 1;
}

}  // namespace

int fnPosizioneINPSAccentrata(int azienda, char* posizione) {
    isam::ArchivioAperto a(ARCHIVIO_POSIZIONI, 'r', 'm');
    if (!a) return 0;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    pds::setTesto(r.data(), in::IN_TIPO, "A");
    pds::setIntero(r.data(), in::IN_DITTA, azienda);
    int trovata = 0;
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), in::IN_TIPO) != 'A' ||
            pds::intero(r.data(), in::IN_DITTA) != azienda)
            break;
        if (pds::lettera(r.data(), in::IN_ACCENTRAMENTO) != 'S') continue;
        // Of two positions marked as the main one, the later in key order stands.
        if (posizione != nullptr)
            std::memcpy(posizione, r.data(),
                        std::min<std::size_t>(r.size(), LUNGHEZZA_POSIZIONE_INPS));
        trovata = 1;
    }
    return trovata;
}

int fnLeggiPosizioneINPSBusta(int azienda, const char* busta, char* posizione) {
    if (fnPosizioneINPSAccentrata(azienda, posizione) == 1) return 1;
    const int numero = severanza(pds::lettera(busta, bu::BU_GENERE))
                           ? pds::intero(busta, bu::BU_NUMERO_POSIZIONE)
                           : pds::intero(busta, bu::BU_POSIZIONE_INPS);
    return labor::svc4::LeggiArchivioLire_Euro(numero, azienda, 'A', ARCHIVIO_POSIZIONI, posizione,
                                               1) == 1
               ? 1
               : 0;
}

int fnIsUniEmensElaborato(int azienda, const char* busta, int flag) {
    std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
    pds::setTesto(anagrafica.data(), dip::DIP_TIPO, "A");
    if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
            percorsoDitta("pag", azienda, "dip").c_str(), anagrafica.data(),
            pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE), 1, 0) != 0)
        return -1;
    const char* an = anagrafica.data();
    const char* lavoratore = pds::posto(an, dip::DIP_CODICE_LAVORATORE);
    Dichiarazioni d(azienda, busta, lavoratore);

    bool trovato = false;
    if (flag >= 1 && pds::lettera(an, dip::DIP_CLASSE_LAVORATORE) != '7' &&
        vuoto(an, dip::DIP_VOCE_FONDO)) {
        std::vector<char> posizione(static_cast<std::size_t>(LUNGHEZZA_POSIZIONE_INPS), '\0');
        if (fnLeggiPosizioneINPSBusta(azienda, busta, posizione.data()) == 1)
            trovato = d.cerca("DC", codicePosizione(pds::posto(posizione.data(), in::IN_CODICE),
                                                    in::IN_CODICE.lunghezza));
    }
    std::string codice;
    if (!trovato && posizioneAgricola(azienda, busta, codice)) trovato = d.cerca("MC", codice);
    if (!trovato && pds::intero(an, dip::DIP_SETTORE) > 0 &&
        pds::lettera(an, dip::DIP_SPETTACOLO) == 'S') {
        for (int i = 0; i < dip::DIP_RIFERIMENTO_ENTE.ripetizioni && !trovato; ++i) {
            const int ente = pds::intero(an, dip::DIP_RIFERIMENTO_ENTE, i);
            if (ente <= 0) continue;
            std::vector<char> p(static_cast<std::size_t>(pe::tracciato.lunghezza), '\0');
            if (labor::svc4::LeggiArchivioLire_Euro(ente, azienda, 'A', "/usr/pag/base/posent",
                                                    p.data(), 1) != 1)
                continue;
            // Nine characters of the entity's position, blank-padded.
            trovato = d.cerca("EC", codicePosizione(pds::posto(p.data(), pe::PE_POSIZIONE), 9));
        }
    }
    if (!trovato && dipendentePubblico(azienda, lavoratore))
        trovato = d.cerca("IC", codicePosizione("", 0));

    if (!d.cercato()) return -1;
    const bool senzaImporti = severanza(pds::lettera(busta, bu::BU_GENERE)) &&
                              pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE).zero() &&
                              pds::dec(busta, bu::BU_CIL_IMPORTO_1679).zero();
    if (senzaImporti) return trovato ? -2 : -4;
    return trovato ? 1 : 0;
}

int fnLeggiUltimaBustaBaseAnno(const char* busta, char* ultima) {
    UltimaBusta u{ultima};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0, &copiaUltima, &u);
    return u.letta;
}

MeseVersamento fnMeseVersamentoRitenute(const char* ditta, const char* busta) {
    namespace dt = pds::ditte;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    // Byte 153 of the company record carries the option for every payslip (the catalogue names it
    // by its other reading), byte 568 the option an additional payslip may take in its place.
    const char generale = pds::lettera(ditta, dt::DT_MESE_SECONDO_ACCONTO);
    const char aggiuntive = pds::lettera(ditta, dt::DT_VERSAMENTO_AGGIUNTIVE);
    const bool aggiuntiva = pds::lettera(busta, bu::BU_GENERE) == 'A';
    auto opzione = [&](char o) { return generale == o || (aggiuntiva && aggiuntive == o); };
    if (opzione('1')) return {anno, mese};
    if (opzione('2'))
        return mese == 12 ? MeseVersamento{anno + 1, 1} : MeseVersamento{anno, mese + 1};
    if (generale == '3') return {anno, mese == 12 ? 12 : mese + 1};
    return {0, 0};
}

int fnIsDelegaElaborata(int azienda, const char* busta) {
    namespace un = pds::unific;
    std::vector<char> ditta(static_cast<std::size_t>(DIMENSIONE_RECORD), '\0');
    if (fnLeggiArchivioBaseAzienda(azienda, ditta.data(), "pag", "ditte", 0) != 0) return 0;
    const MeseVersamento v = fnMeseVersamentoRitenute(ditta.data(), busta);
    isam::ArchivioAperto unific(percorsoDitta("pag", azienda, "unific"), 'r', 'm');
    if (!unific) return 0;
    std::vector<char> r(static_cast<std::size_t>(unific.lunghezzaRecord()), '\0');
    for (const char* tipo : {"E", "I", "R", "V", "L", "A"}) {
        std::fill(r.begin(), r.end(), '\0');
        pds::setTesto(r.data(), un::SCTIRE, tipo);
        pds::setIntero(r.data(), un::SCANNO, v.anno);
        pds::setIntero(r.data(), un::SCMESE, v.mese);
        pds::setIntero(r.data(), un::SCNUMEL, 0);
        if (unific.leggiDaChiave(r) == 0 && pds::lettera(r.data(), un::SCTIRE) == tipo[0] &&
            pds::intero(r.data(), un::SCANNO) == v.anno &&
            pds::intero(r.data(), un::SCMESE) == v.mese)
            return 1;
    }
    return 0;
}

int fnIsEdileElaborato(int azienda, const char* busta) {
    namespace cu = pds::caeuni;
    namespace ed = pds::edile;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    // The payslip's fund code, and the employee's own.
    const int codiceBusta = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
    int codiceDipendente = 0;
    {
        std::vector<char> anagrafica(static_cast<std::size_t>(DIMENSIONE_RECORD), '\0');
        if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
                percorsoDitta("pag", azienda, "dip").c_str(), anagrafica.data(), anno, dipendente,
                1, 0) == 0)
            codiceDipendente = pds::intero(anagrafica.data(), dip::DIP_CASSA_EDILE);
    }
    if (codiceBusta == 0 && codiceDipendente == 0) return -1;

    isam::ArchivioAperto caeuni(percorsoDitta("pag", azienda, "caeuni"), 'r', 'm');
    if (caeuni) {
        std::vector<char> r(static_cast<std::size_t>(caeuni.lunghezzaRecord()), '\0');
        for (const int codice :
             {codiceBusta, codiceDipendente != codiceBusta ? codiceDipendente : 0}) {
            if (codice == 0) continue;
            std::fill(r.begin(), r.end(), '\0');
            pds::setTesto(r.data(), cu::CU_TIPO, "D");
            pds::setIntero(r.data(), cu::CU_ANNO, anno);
            pds::setIntero(r.data(), cu::CU_MESE, mese);
            pds::setIntero(r.data(), cu::CU_CASSA_EDILE, codice);
            pds::setIntero(r.data(), cu::CU_DIPENDENTE, dipendente);
            if (caeuni.leggiDaChiave(r) == 0 && pds::intero(r.data(), cu::CU_ANNO) == anno &&
                pds::intero(r.data(), cu::CU_MESE) == mese &&
                pds::intero(r.data(), cu::CU_CASSA_EDILE) == codice &&
                pds::intero(r.data(), cu::CU_DIPENDENTE) == dipendente)
                return 0;
        }
    }

    isam::ArchivioAperto edile(percorsoDitta("pag", azienda, "edile"), 'r', 'm');
    if (!edile) return 0;
    std::vector<char> r(static_cast<std::size_t>(edile.lunghezzaRecord()), '\0');
    pds::setTesto(r.data(), ed::ED_TIPO, "C");
    pds::setIntero(r.data(), ed::ED_MESE, mese);
    pds::setIntero(r.data(), ed::ED_ANNO, anno);
    pds::setIntero(r.data(), ed::ED_CASSA_EDILE, codiceBusta);
    pds::setIntero(r.data(), ed::ED_DIPENDENTE, dipendente);
    for (int rc = edile.leggiDaChiave(r); rc == 0; rc = edile.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), ed::ED_TIPO) != 'C' ||
            pds::intero(r.data(), ed::ED_MESE) != mese ||
            pds::intero(r.data(), ed::ED_ANNO) != anno ||
            pds::intero(r.data(), ed::ED_CASSA_EDILE) != codiceBusta)
            break;
        if (pds::intero(r.data(), ed::ED_DIPENDENTE) == dipendente) return 1;
    }
    return 0;
}

int fnIsRilevCostiSalariElaborata(int azienda, const char* busta) {
    namespace rs = pds::rilsa;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int posizione = severanza(pds::lettera(busta, bu::BU_GENERE))
                              ? pds::intero(busta, bu::BU_NUMERO_POSIZIONE)
                              : pds::intero(busta, bu::BU_POSIZIONE_INPS);
    isam::ArchivioAperto rilsa(percorsoDitta("pag", azienda, "rilsa"), 'r', 'm');
    if (!rilsa) return 0;
    std::vector<char> r(static_cast<std::size_t>(rilsa.lunghezzaRecord()), '\0');
    pds::setTesto(r.data(), rs::RS_TIPO, "RS");
    pds::setIntero(r.data(), rs::RS_ANNO, anno);
    pds::setIntero(r.data(), rs::RS_MESE, mese);
    pds::setIntero(r.data(), rs::RS_POSIZIONE, posizione);
    return rilsa.leggiDaChiave(r) == 0 && pds::intero(r.data(), rs::RS_ANNO) == anno &&
                   pds::intero(r.data(), rs::RS_MESE) == mese &&
                   pds::intero(r.data(), rs::RS_POSIZIONE) == posizione
               ? 1
               : 0;
}

}  // namespace kal::payslip
