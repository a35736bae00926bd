#include "collab_payslip/testata/mesi_erogazione_sub.hpp"

#include <cstring>
#include <vector>

#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/testata/calendario_temporaneo_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/calendario_contributi.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/labor/contratti_collaborazione.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace cc = pds::sub_calendario_contributi;
namespace gl = pds::sub_giorni_lavorati;
namespace co = pds::contratt;

constexpr int GIORNI_MESE_INTERO = 26;
constexpr int SABATO = 6;

struct Periodo {
    int32_t inizio = 0;
    int32_t fine = 0;
};

// The period the contribution days are counted over: the payslip's, ended earlier by the end of
// the collaboration when the payslip closes it, and started later by its contract's start.
Periodo periodoContributi(const char* busta) {
    Periodo p{pds::data(busta, sb::SB_DATA_INIZIO), pds::data(busta, sb::SB_DATA_FINE)};
    const int32_t cessazione = pds::data(busta, sb::SB_DATA_CESSAZIONE);
    if (pds::lettera(busta, sb::SB_FINE_COLLABORAZIONE) == 'S' && cessazione != 0 &&
        cessazione <= p.fine)
        p.fine = cessazione;
    if (const int numero = pds::intero(busta, sb::SB_NUMERO_CONTRATTO); numero != 0) {
        std::vector<char> contratto(labor::stores::LUNGHEZZA_CONTRATTO, '\0');
        if (labor::stores::fnLeggiContrattoCollaborazioneW32(
                pds::intero(busta, sb::SB_ANNO_CONTRATTO), pds::intero(busta, sb::SB_COLLABORATORE),
                numero, contratto.data(), 1) == 1) {
            const int32_t inizioContratto = pds::data(contratto.data(), co::CO_DATA_INIZIO);
            if (inizioContratto >= p.inizio) p.inizio = inizioContratto;
        }
    }
    return p;
}

bool sospeso(const char* calendario, int32_t giorno) {
    for (int i = 0; i < cc::PERIODI_SOSPENSIONE; ++i) {
        const int32_t da = pds::data(calendario, cc::CC_INIZIO_SOSPENSIONE, i);
        const int32_t a = pds::data(calendario, cc::CC_FINE_SOSPENSIONE, i);
        if (da != 0 && a != 0 && da <= giorno && giorno <= a) return true;
    }
    return false;
}

// INPS's convention: more than 26 days count 26, and a period that runs from the 1st to the last
// day of its month without suspensions counts 26 whatever its days.
int giorniConvenzionali(int contati, bool sospensioni, const Periodo& p) {
    if (contati > GIORNI_MESE_INTERO) return GIORNI_MESE_INTERO;
    if (contati < GIORNI_MESE_INTERO && !sospensioni && p.inizio != 0 && p.fine != 0) {
        const core::DataCivile da = core::dataDaNumero(p.inizio);
        const core::DataCivile a = core::dataDaNumero(p.fine);
        if (da.giorno == 1 && a.giorno == core::giorniNelMese(a.anno, a.mese))
            return GIORNI_MESE_INTERO;
    }
    return contati;
}

}  // namespace

int sbImpostaMesiBustaSub(char* busta) {
    for (const pds::Campo* mese : sb::mesiDetrazione)
        pds::setLettera(busta, *mese, ' ');
    const auto segna = [busta](int mese) {
        if (mese >= 1 && mese <= 12) pds::setLettera(busta, *sb::mesiDetrazione[mese - 1], 'X');
    };
    if (pds::intero(busta, sb::SB_ANNO_CONTRATTO) < pds::intero(busta, sb::SB_ANNO)) {
        segna(core::dataDaNumero(pds::data(busta, sb::SB_DATA_PAGAMENTO)).mese);
    } else {
        const int primo = core::dataDaNumero(pds::data(busta, sb::SB_DATA_INIZIO)).mese;
        int ultimo = core::dataDaNumero(pds::data(busta, sb::SB_DATA_FINE)).mese;
        if (ultimo == 0) ultimo = primo;
        if (primo != 0)
            for (int m = primo; m <= ultimo; ++m)
                segna(m);
    }
    char mesi[12];
    sbMesiDetrazioneBustaSub(mesi, busta);
    pds::setIntero(busta, sb::SB_MESI_EROGAZIONE, fnContaMesiSub(mesi));
    return 0;
}

int fnAlmenoUnMeseBustaSub(const char* busta) {
    char mesi[12];
    sbMesiDetrazioneBustaSub(mesi, busta);
    return fnContaMesiSub(mesi) > 0 ? 1 : 0;
}

int fnCalendarioGiorniContribuitiSub(char* busta, char* calendario, const char* giorniLavorati) {
    const Periodo p = periodoContributi(busta);
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int mese = pds::intero(busta, sb::SB_MESE);
    char temporaneo[LUNGHEZZA_CALENDARIO_TEMPORANEO];
    sbCreaCalendarioTemporaneoSub(temporaneo, anno);
    const int giorni = core::giorniNelMese(anno, mese);
    char* giorniCalendario = pds::posto(calendario, cc::CC_GIORNI_CALENDARIO);
    char* contributi = pds::posto(calendario, cc::CC_GIORNI_CONTRIBUITI);
    int contati = 0;
    bool sospensioni = false;
    for (int g = 1; g <= cc::GIORNI_MESE; ++g) {
        char& giorno = giorniCalendario[g - 1];
        char& contributo = contributi[g - 1];
        if (g > giorni) {
            giorno = 'N';
            contributo = ' ';
            continue;
        }
        if (p.inizio == 0 || p.fine == 0) continue;
        const int32_t data = core::numeroGiorno(anno, mese, g);
        const int settimana = core::giornoSettimana(data);
        const bool festivo = fnGiornoFestivoSub(g, temporaneo, mese) == 1;
        const bool nelPeriodo = p.inizio <= data && data <= p.fine;
        const bool inSospensione = sospeso(calendario, data);
        sospensioni = sospensioni || inSospensione;
        bool conta = false;
        if (!nelPeriodo || inSospensione || festivo) {
            giorno = 'N';
            conta = festivo && nelPeriodo;
        } else if (pds::lettera(giorniLavorati, gl::GL_GIORNO_LAVORATO, settimana - 1) == 'S') {
            giorno = 'S';
            conta = true;
        } else {
            giorno = 'N';
            conta = settimana == SABATO;
        }
        contributo = conta ? 'X' : '0';
        contati += conta;
    }
    if (p.inizio == 0 || p.fine == 0) return 0;
    pds::setIntero(busta, sb::SB_GIORNI_CONTRIBUTIVI, giorniConvenzionali(contati, sospensioni, p));
    return 1;
}

int fnLeggiGiorniContribuitiSub(const char* busta, const char* calendario) {
    const Periodo p = periodoContributi(busta);
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int mese = pds::intero(busta, sb::SB_MESE);
    const int giorni = core::giorniNelMese(anno, mese);
    bool sospensioni = false;
    for (int g = 1; g <= giorni && !sospensioni; ++g)
        sospensioni = sospeso(calendario, core::numeroGiorno(anno, mese, g));
    const char* contributi = pds::posto(calendario, cc::CC_GIORNI_CONTRIBUITI);
    int contati = 0;
    for (int g = 0; g < cc::GIORNI_MESE; ++g)
        contati += contributi[g] == 'X';
    return giorniConvenzionali(contati, sospensioni, p);
}

}  // namespace kal::collab
