#include "filing_engine/archives/tabelle_condivise.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

void mostra(const char* formato, int errore) {
    char testo[256];
    std::snprintf(testo, sizeof testo, formato, errore);
    base::errdisp(99, testo);
}

bool vuoto(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// A record buffer that reaches at least `minimo` bytes, so that a shorter record reads as empty
// beyond its end; the record manager sees exactly the record length.
struct Buffer {
    std::vector<char> dati;
    std::span<char> record;
    Buffer(const isam::ArchivioAperto& a, int minimo)
        : dati(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), minimo)), 0),
          record(dati.data(), static_cast<std::size_t>(a.lunghezzaRecord())) {}
    char* r() { return dati.data(); }
};

// 'A' and a 4-character code: the key of the contract and CNEL tables.
int leggiCodice(isam::ArchivioAperto& a, Buffer& b, const char* codice) {
    b.r()[0] = 'A';
    std::memcpy(b.r() + 1, codice, 4);
    return a.leggiEsatto(b.record);
}

}  // namespace

int fnLeggiMappaturaDM(int numero, char* record) {
    isam::ArchivioAperto a("/usr/lav/base/mapdm", 'r', 'm');
    if (!a) {
        mostra("Errore <%d> in apertura archivio: /usr/lav/base/mapdm", a.errore());
        return -1;
    }
    Buffer b(a, 3);
    b.r()[0] = 'A';
    core::salvaInt16(b.r() + 1, static_cast<int16_t>(numero));
    if (a.leggiEsatto(b.record) != 0) {
        if (a.errore() != isam::ENOREC)
            mostra("Errore %d in lettura archivio: /usr/lav/base/mapdm", a.errore());
        return 1;
    }
    std::memcpy(record, b.r(), b.record.size());
    return 0;
}

void sbCopiaTestoCampo(char* campo, const char* testo, int lunghezza) {
    const std::size_t n = std::min(std::strlen(testo), static_cast<std::size_t>(lunghezza));
    std::memcpy(campo, testo, n);
}

int fnLeggiCodiceContrattoUniemens(char* codiceContratto, const char* predefinito) {
    isam::ArchivioAperto a("/usr/lav/base/codcontr", 'r', 'm');
    if (!a) {
        mostra("Errore %d in apertura archivio: /usr/lav/base/codcontr", a.errore());
        return -1;
    }
    Buffer b(a, 1523);
    if (leggiCodice(a, b, codiceContratto) != 0) return 0;
    if (!vuoto(b.r() + 1519, 4))
        std::memcpy(codiceContratto, b.r() + 1519, 4);
    else if (predefinito != nullptr)
        std::memcpy(codiceContratto, predefinito, 4);
    return 1;
}

int fnAggiornaCodiceCnel(const char* parametri, char* codiceCnel) {
    isam::ArchivioAperto a("/usr/lav/base/codcnel", 'r', 'm');
    if (!a) {
        mostra("Errore %d in apertura archivio: /usr/lav/base/codcnel", a.errore());
        return -1;
    }
    Buffer b(a, 1128);
    if (leggiCodice(a, b, codiceCnel) != 0) return 0;
    const core::DataCivile d = core::dataDaNumero(core::caricaInt32(b.r() + 1110));
    if (d.anno == 0 || vuoto(b.r() + 1124, 4)) return 0;
    if (!fnConfrontaConPeriodoDenuncia(parametri, d.mese, d.anno, PERIODO_SUCCESSIVO)) return 0;
    std::memcpy(codiceCnel, b.r() + 1124, 4);
    return 1;
}

int fnLeggiPersonalizzazioneStudio(char* record) {
    isam::ArchivioAperto a("/usr/base/studio", 'r', 'm');
    if (!a) {
        mostra("Errore <%d> in apertura archivio: /usr/base/studio", a.errore());
        return -1;
    }
    Buffer b(a, 4);
    std::memcpy(b.r(), "lav ", 4);
    if (a.leggiEsatto(b.record) != 0) {
        base::KalMessaggio(0, 0, 0, 12,
                           "Non \xE8 stata inserita la personalizzazione dello studio "
                           "dall'apposita gestione nei LAVORI DI SERVIZIO.");
        return -1;
    }
    std::memcpy(record, b.r(), b.record.size());
    return 0;
}

int fnPeriodoDaPersonalizzazioneStudio(const char* parametri) {
    isam::ArchivioAperto a("/usr/base/studio", 'r', 'm');
    if (!a) return 0;
    Buffer b(a, 26);
    std::memcpy(b.r(), "lav ", 4);
    if (a.leggiEsatto(b.record) != 0) return 0;
    const int mese = core::caricaInt16(b.r() + 22), anno = core::caricaInt16(b.r() + 24);
    if (mese == 0 || anno == 0) return 0;
    return fnConfrontaConPeriodoDenuncia(parametri, mese, anno, PERIODO_NON_SUCCESSIVO);
}

int fnIsAziendaCodice822000(int azienda) {
    std::vector<char> unica(pds::MAX_LUNGHEZZA_RECORD, 0);
    if (fnLeggiAnagraficaUnica(azienda, unica.data()) != 0) return 0;
    return std::memcmp(unica.data() + 1106, "822000", 6) == 0;
}

}  // namespace kal::filing
