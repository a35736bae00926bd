#include "filing_desk/core/viste_lavoratori.hpp"

#include <algorithm>
#include <string_view>

#include "filing_desk/core/posizioni_agricole.hpp"
#include "filing_desk/core/tabelle_dma.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

namespace {

// Text helpers over 1-based positions. Reading past the end gives nothing, so a short record
// never matches a wanted value; writing past the end first widens the text with blanks.

char carattere(const std::string& testo, std::size_t posizione) {
    return posizione >= 1 && posizione <= testo.size() ? testo[posizione - 1] : '\0';
}

std::string_view parte(const std::string& testo, std::size_t posizione, std::size_t lunghezza) {
    if (posizione < 1 || posizione - 1 >= testo.size()) return {};
    return std::string_view(testo).substr(posizione - 1, lunghezza);
}

bool uguale(const std::string& testo, std::size_t posizione, std::string_view atteso) {
    return parte(testo, posizione, atteso.size()) == atteso;
}

void allarga(std::string& testo, std::size_t ultima) {
    if (testo.size() < ultima) testo.resize(ultima, ' ');
}

void scrivi(std::string& testo, std::size_t posizione, std::string_view valore) {
    allarga(testo, posizione - 1 + valore.size());
    std::copy(valore.begin(), valore.end(),
              testo.begin() + static_cast<std::ptrdiff_t>(posizione - 1));
}

void spazi(std::string& testo, std::size_t posizione, std::size_t lunghezza) {
    scrivi(testo, posizione, std::string(lunghezza, ' '));
}

// The 2-byte integer at a position; 0 past the end.
int intero(const std::string& testo, std::size_t posizione) {
    if (posizione < 1 || posizione + 1 > testo.size()) return 0;
    return isam::ldint(testo.data() + posizione - 1);
}

void scriviIntero(std::string& testo, std::size_t posizione, int valore) {
    allarga(testo, posizione + 1);
    isam::stint(valore, testo.data() + posizione - 1);
}

// The same helpers over a catalogue field (its first character for `carattere`); a text that
// ends before the field's end holds nothing of it.
std::string_view campoIn(const std::string& testo, const pds::Campo& campo) {
    if (testo.size() < static_cast<std::size_t>(campo.fine())) return {};
    return pds::testo(testo, campo);
}
char carattere(const std::string& testo, const pds::Campo& campo) {
    const std::string_view valore = campoIn(testo, campo);
    return valore.empty() ? '\0' : valore[0];
}
bool uguale(const std::string& testo, const pds::Campo& campo, std::string_view atteso) {
    return campoIn(testo, campo).substr(0, atteso.size()) == atteso;
}
int intero(const std::string& testo, const pds::Campo& campo) {
    return campoIn(testo, campo).empty() ? 0 : pds::intero(testo, campo);
}

std::string adatta(const std::string& valore, std::size_t lunghezza) {
    std::string s = valore.substr(0, lunghezza);
    s.resize(lunghezza, ' ');
    return s;
}

std::string_view senzaSpazi(std::string_view s) {
    const auto inizio = s.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    const auto fine = s.find_last_not_of(' ');
    return s.substr(inizio, fine - inizio + 1);
}

// Category of a supplementary pension fund by the letter of its type.
std::string_view categoriaFondo(char lettera) {
    switch (lettera) {
        case 'A':
            return "Negoziali";
        case 'B':
            return "Aperti";
        case 'C':
            return "Prees. con sogg. giuridica";
        case 'D':
            return "Prees. privi di sogg. giuridica";
        case 'E':
            return "Prees. vigilati altre autorità";
        case 'F':
            return "Piani Individuali Pensionistici";
        default:
            return {};
    }
}

// Kind of worker of a monthly record by its letter.
std::string_view tipoLavoratore(char lettera) {
    switch (lettera) {
        case 'C':
            return "Collaboratore";
        case 'D':
            return "Dipendente";
        case 'E':
            return "Lavoratore ex ENPALS";
        case 'I':
            return "Dipendente ex INPDAP (DMA)";
        case 'P':
            return "Percipiente";
        case 'M':
            return "Dipendente ex DMAG";
        default:
            return {};
    }
}

}  // namespace

void cFillLineVista::OnFillLine(std::string& Buffer) {
    switch (IdVista) {
        case 1:
            spazi(Buffer, 513, 30);
            if (Tipo == "M") {
                const std::string cida = fnCidaDaPosizioneAgricola(Buffer.substr(0, 556));
                scrivi(Buffer, 513, std::string_view(cida).substr(0, 8));
            }
            break;
        case 4: {
            spazi(Buffer, 1025, 32);
            // The descriptions are written in the archives' code page.
            scrivi(Buffer, 1025, core::utf8ACp1252(categoriaFondo(carattere(Buffer, 2))));
            break;
        }
        case 5:
            spazi(Buffer, 2049, 30);
            scrivi(Buffer, 2049, tipoLavoratore(carattere(Buffer, 1)));
            break;
        case 7: {
            std::string descrizione, record;
            if (!fnLeggiEnteDma(intero(Buffer, 2), intero(Buffer, 4), descrizione, record))
                descrizione.clear();
            spazi(Buffer, 2049, 30);
            scrivi(Buffer, 2049, std::string_view(descrizione).substr(0, 30));
            break;
        }
        case 8: {
            std::string descrizione;
            if (!fnLeggiDescrizioneTabCqDma(std::string(parte(Buffer, 2, 4)), "", descrizione))
                descrizione.clear();
            spazi(Buffer, 257, 30);
            scrivi(Buffer, 257, std::string_view(descrizione).substr(0, 30));
            break;
        }
        case 9:
            scrivi(Buffer, 513, "E");
            spazi(Buffer, 514, 30);
            spazi(Buffer, 544, 20);
            break;
        default:
            break;
    }
}

int cFiltraMatricole::OnRecordRead(toolbox::AISRecord& record) {
    char atteso = 0;
    if (Tipo == "D")
        atteso = 'P';
    else if (Tipo == "E")
        atteso = 'E';
    else if (Tipo == "M")
        atteso = 'M';
    else
        return 0;
    return carattere(record.Buffer(), 116) == atteso ? 1 : 0;
}

void cFiltraVista::Matricola(const std::string& valore) {
    matricola_ = valore.empty() ? std::string() : adatta(valore, 10);
}

void cFiltraVista::CodiceFiscale(const std::string& valore) {
    if (!valore.empty()) codiceFiscale_ = adatta(valore, 16);
}

int cFiltraVista::OnRecordRead(toolbox::AISRecord& record) {
    if (IdVista == 2 || IdVista == 6 || IdVista == 7) {
        std::string buffer = record.Buffer();
        if (IdVista == 2) {
            scrivi(buffer, 513, "D");
            spazi(buffer, 514, 30);
            spazi(buffer, 544, 20);
            spazi(buffer, 564, 15);
            scriviIntero(buffer, 574, 0);
            spazi(buffer, 576, 3);
            spazi(buffer, 579, 2);
        } else if (IdVista == 6) {
            scrivi(buffer, 513, "I");
            spazi(buffer, 514, 30);
            spazi(buffer, 544, 20);
        } else {
            spazi(buffer, 513, 10);
            if (carattere(buffer, 140) == '1')
                scrivi(buffer, 513, "1 - OTD");
            else if (carattere(buffer, 140) == '2')
                scrivi(buffer, 513, "2 - OTI");
        }
        record.ImpostaBuffer(buffer);
    }
    const std::string& b = record.Buffer();
    namespace tr = pds::tele_r;
    if (carattere(b, tr::TR_PERIODO) != 'C') return 0;
    if (!Tipo.empty() && carattere(b, tr::TR_TIPO) != Tipo[0]) return 0;
    if (!matricola_.empty() && !uguale(b, tr::TR_POSIZIONE, matricola_)) return 0;
    if (!codiceFiscale_.empty() && !uguale(b, tr::TR_LAVORATORE, codiceFiscale_)) return 0;
    if (NumeroElemento != 0 && intero(b, tr::TR_PROGRESSIVO) != NumeroElemento) return 0;
    if (NumeroDatiRetributivi != 0 && intero(b, tr::TR_PROGRESSIVO_2) != NumeroDatiRetributivi)
        return 0;
    return 1;
}

int cFiltraVistaCassa::OnRecordRead(toolbox::AISRecord& record) {
    const std::string& b = record.Buffer();
    if (IdVista == 1) return TipoCassa.empty() || uguale(b, 4, TipoCassa) ? 1 : 0;
    if (IdVista == 2) {
        const bool senzaQualifica = uguale(b, 6, "      ");
        return senzaQualifica == RiportaContratto ? 1 : 0;
    }
    return 1;
}

int cFiltraVistaDM10::OnRecordRead(toolbox::AISRecord& record) {
    const int codice = intero(record.Buffer(), pds::codm10::CDM_SEZIONE);
    if (CodFiltro != 0) return codice == CodFiltro ? 1 : 0;
    if (ArrayCodFiltro.empty()) return 1;
    for (const int32_t voce : ArrayCodFiltro)
        if (voce != 0 && voce == codice) return 1;
    return 0;
}

int cFiltraVistaMese::OnRecordRead(toolbox::AISRecord& record) {
    const std::string& b = record.Buffer();
    namespace tr = pds::tele_r;
    if (carattere(b, tr::TR_PERIODO) != 'C') return 0;
    if (Anno != 0 && intero(b, tr::TR_ANNO) != Anno) return 0;
    if (Mese != 0 && intero(b, tr::TR_MESE) != Mese) return 0;
    if (!Tipo.empty() && carattere(b, tr::TR_TIPO) != Tipo[0]) return 0;
    if (!Matricola.empty() && !uguale(b, tr::TR_POSIZIONE, adatta(Matricola, 10))) return 0;
    return 1;
}

int cFiltraTipoContrib::OnRecordRead(toolbox::AISRecord& record) {
    std::string buffer = record.Buffer();
    std::string prima(senzaSpazi(parte(buffer, 4, 60)));
    const std::string seconda(senzaSpazi(parte(buffer, 64, 60)));
    if (prima.size() < 60) prima += ' ';
    spazi(buffer, 4, 120);
    scrivi(buffer, 4, std::string_view(prima + seconda).substr(0, 120));
    record.ImpostaBuffer(buffer);
    return 1;
}

int cFiltraCodContrUni::OnRecordRead(toolbox::AISRecord& record) {
    namespace cc = pds::codcontr;
    std::string buffer = record.Buffer();
    const auto lunghezza = static_cast<std::size_t>(cc::tracciato.lunghezza);
    if (buffer.size() < lunghezza) buffer.resize(lunghezza, ' ');
    if (senzaSpazi(pds::testo(buffer.data(), cc::CC_SOSTITUTO)).empty()) {
        pds::setIntero(buffer.data(), cc::CC_MESE, 0);
        pds::setIntero(buffer.data(), cc::CC_ANNO, 0);
        record.ImpostaBuffer(buffer);
    }
    return 1;
}

}  // namespace kal::desk
