#include "filing_engine/exemptions/scansioni_esonero.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;
using core::Dec;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;

char letteraTipo(const char* record) {
    return pds::posto(record, mt::MT_TIPO)[1];
}

int periodo(int anno, int mese) {
    return anno * 12 + mese;
}

}  // namespace

void sbImportiTeleRAltreDenunce(int azienda, const char* recordDenuncia, char* importo1,
                                char* importo2, char* importo3, char* importo4, int tipo) {
    if (recordDenuncia == nullptr) return;
    const int anno = pds::intero(recordDenuncia, mt::MT_ANNO);
    const int mese = pds::intero(recordDenuncia, mt::MT_MESE);
    const int proprio = pds::intero(recordDenuncia, mt::MT_PROGRESSIVO);
    const char* lavoratore = pds::posto(recordDenuncia, mt::MT_LAVORATORE);
    int mesePrecedente = 0, annoPrecedente = 0;
    sbMeseAnnoPrecedente(mese, anno, &mesePrecedente, &annoPrecedente);
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    const auto copia = [&](char* uscita, const pds::Campo& campo) {
        if (uscita != nullptr) std::memcpy(uscita, pds::posto(teleR.data(), campo), LD);
    };
    const auto esamina = [&](int a, int m, bool stessoMese) {
        for (int p = 1; fnCercaRecordMteleDC(azienda, a, m, nullptr, lavoratore, p, r.data()) == 1;
             ++p) {
            if (stessoMese && p == proprio) continue;
            if (fnAccessoRecordTeleR(azienda, r.data(), teleR.data(), letteraTipo(r.data()),
                                     ACCESSO_LEGGI) != 0)
                continue;
            if (tipo >= 1 && pds::intero(teleR.data(), tr::TR_TIPO_ESONERO) != tipo) continue;
            copia(importo1, tr::TR_PROGRESSIVO_1637);
            copia(importo2, tr::TR_PROGRESSIVO_1644);
            copia(importo3, tr::TR_PROGRESSIVO_1658);
            copia(importo4, tr::TR_PROGRESSIVO_1665);
        }
    };
    esamina(annoPrecedente, mesePrecedente, false);
    esamina(anno, mese, true);
}

int sbTotaliGruppiEvento(const char* record, int gruppi, char* totale1, char* totale2,
                         char* totale3, char* totale4, char* ultimo) {
    fnSommaGruppiEvento(record, gruppi, totale1, totale2, totale3, totale4, ultimo);
    return gruppi;
}

int fnBustaDalPeriodoEsonero(const char* parametri, const char* dipendente,
                             const char* datiSupplementari, const char* recordDenuncia) {
    const int azienda = aziendaParametri(parametri);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return 0;
    }
    const int anno = pds::intero(recordDenuncia, mt::MT_ANNO);
    const int mese = pds::intero(recordDenuncia, mt::MT_MESE);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const int32_t inizioEsonero = pds::data(datiSupplementari, pds::dipa::DA_DATA_ASSUNZIONE);
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, ' ');
    int trovata = 0;
    fnVisitaBusteMeseAB(buste, anno, numero, mese, [&](const char* p) {
        if (fnLeggiPosizioneINPS_Busta(azienda, p, posizione.data()) <= 0 ||
            labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(p, conguaglio.data(), 1,
                                                                         azienda, 0) != 0 ||
            fnIsBustaAltroRapportoDenuncia(parametri, nullptr, recordDenuncia, p, conguaglio.data(),
                                           posizione.data()) != 0)
            return true;
        if (pds::data(p, bu::BU_PERIODO_INIZIO) < inizioEsonero) return true;
        trovata = 1;
        return false;
    });
    return trovata;
}

int fnMediaPercentualeAnnoEsonero(int azienda, const char* lavoratore, int mese, int anno,
                                  const char* corrente, char* media,
                                  const char* datiSupplementari) {
    if (lavoratore == nullptr || media == nullptr || datiSupplementari == nullptr) return 0;
    const int32_t inizio = pds::data(datiSupplementari, pds::dipa::DA_DATA_ASSUNZIONE);
    if (inizio <= 0) return 0;
    const core::DataCivile d = core::dataDaNumero(inizio);
    int primo = periodo(d.anno, d.mese);
    int ultimo = primo + 11;
    const int inLavoro = periodo(anno, mese);
    if (ultimo < inLavoro) {
        // The exemption's first year is over: its second year, not past the exemption's end.
        primo = ultimo + 1;
        ultimo = primo + 11;
        const int32_t fine = pds::data(datiSupplementari, pds::dipa::DA_FINE_ESONERO);
        if (fine > 0) {
            const core::DataCivile f = core::dataDaNumero(fine);
            ultimo = std::min(ultimo, periodo(f.anno, f.mese));
        }
    }
    const Dec cento = Dec::daIntero(100);
    const Dec valoreCorrente = corrente != nullptr ? Dec::carica(corrente, LD) : Dec{};
    Dec somma;
    int mesi = 0, conZero = 0;
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    for (int k = primo; k <= ultimo; ++k) {
        if (k >= inLavoro) {
            somma += valoreCorrente;
            ++mesi;
            continue;
        }
        const int a = (k - 1) / 12, m = (k - 1) % 12 + 1;
        bool trovato = false;
        Dec valore;
        for (int p = 1; fnCercaRecordMteleDC(azienda, a, m, nullptr, lavoratore, p, r.data()) == 1;
             ++p) {
            trovato = true;
            valore = pds::dec(r.data(), mt::MTDPERCPT);
        }
        if (!trovato) continue;
        if (valore.zero()) {
            valore = cento;
            conZero = 1;
        }
        somma += valore;
        ++mesi;
    }
    if (mesi == 0) return conZero;
    char campo[LD];
    Dec::dividi(somma, Dec::daIntero(mesi)).salva(campo, LD);
    base::KalArrot(campo, 0, 2, LD, 2, base::ARROTONDA_VICINO);
    std::memcpy(media, campo, LD);
    return conZero;
}

void sbSegnaMesiArretratiDichiarati(const char* parametri, int anno, const char* lavoratore,
                                    const char* codice, int* eventi, int* dichiarati, int daMese,
                                    int aMese, int daRiferimento, int aRiferimento,
                                    int annoRiferimento, int tipo1, int tipo2) {
    if (parametri == nullptr || lavoratore == nullptr || codice == nullptr || eventi == nullptr ||
        dichiarati == nullptr)
        return;
    const int azienda = aziendaParametri(parametri);
    const auto segna = [&](int u) {
        if (u < 1 || u > 12) return;
        eventi[u] = 1;
        dichiarati[u] = 1;
    };
    sbVisitaRecordDCConGruppiEvento(
        azienda, anno, daMese, aMese, lavoratore, [&](int m, const char* r, const char* teleR) {
            const char* posizione = pds::posto(r, mt::MT_POSIZIONE);
            const auto conVoce = [&](int meseRiferimento) {
                return fnTotaleVociTeleRV(azienda, anno, m, posizione, lavoratore, -1, -1, codice,
                                          meseRiferimento, annoRiferimento, nullptr) == 1;
            };
            for (int i = daRiferimento; i <= aRiferimento; ++i)
                if (i >= 1 && i <= 12 &&
                    (conVoce(i) || fnHaImportiEventi(teleR, 1 << (i - 1), 0) != 0))
                    segna(i);
            if (anno != annoRiferimento || m < 1 || m > 12 || eventi[m] != 0) return;
            const int tipo = pds::intero(teleR, tr::TR_TIPO_ESONERO);
            const bool tipoDelMese = (tipo1 > 0 && tipo == tipo1) || (tipo2 > 0 && tipo == tipo2);
            if (conVoce(m) || (tipoDelMese && fnHaImportiEventi(teleR, 0, 1) != 0)) segna(m);
        });
}

}  // namespace kal::filing
