#include "filing_engine/archives/periodo.hpp"

#include <cstdio>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::filing {

namespace {

// A month as one comparable number.
int numeroMese(int anno, int mese) {
    return anno * 100 + mese;
}
int meseDenuncia(const char* parametri) {
    return numeroMese(annoParametri(parametri), meseParametri(parametri));
}

}  // namespace

bool fnAnnoBisestile(int anno) {
    return anno % 400 == 0 || (anno % 4 == 0 && anno % 100 != 0);
}

int fnGiorniMese(int mese, int anno) {
    switch (mese) {
        case 2:
            return fnAnnoBisestile(anno) ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

void sbMeseAnnoPrecedente(int mese, int anno, int* mesePrecedente, int* annoPrecedente) {
    *mesePrecedente = mese == 1 ? 12 : mese - 1;
    *annoPrecedente = mese == 1 ? anno - 1 : anno;
}

void sbMeseSuccessivo(int mese, int anno, int* meseSuccessivo, int* annoSuccessivo) {
    *meseSuccessivo = mese == 12 ? 1 : mese + 1;
    *annoSuccessivo = mese == 12 ? anno + 1 : anno;
}

int fnConfrontaConPeriodoDenuncia(const char* parametri, int mese, int anno, int relazione) {
    const int dato = numeroMese(anno, mese), denuncia = meseDenuncia(parametri);
    switch (relazione) {
        case PERIODO_UGUALE:
            return dato == denuncia;
        case PERIODO_PRECEDENTE:
            return dato < denuncia;
        case PERIODO_NON_SUCCESSIVO:
            return dato <= denuncia;
        case PERIODO_SUCCESSIVO:
            return dato > denuncia;
        case PERIODO_NON_PRECEDENTE:
            return dato >= denuncia;
        default:
            return 0;
    }
}

int fnPeriodoNonSuccessivo(const char* parametri, int anno, int mese) {
    return fnConfrontaConPeriodoDenuncia(parametri, mese, anno, PERIODO_NON_SUCCESSIVO);
}

int fnIsPeriodoDaMarzo2017(const char* parametri) {
    return meseDenuncia(parametri) >= numeroMese(2017, 3);
}

int fnMeseNelPeriodo(int mese, int anno, const char* dataInizio, const char* dataFine) {
    const core::DataCivile inizio = core::dataDaNumero(core::caricaInt32(dataInizio));
    const core::DataCivile fine = core::dataDaNumero(core::caricaInt32(dataFine));
    const int da = inizio.anno == 0 ? numeroMese(0, 0) : numeroMese(inizio.anno, inizio.mese);
    const int a = fine.anno == 0 ? numeroMese(9999, 99) : numeroMese(fine.anno, fine.mese);
    const int m = numeroMese(anno, mese);
    return da <= m && m <= a;
}

int fnDataInAnnoMese(const char* data, int anno, int mese) {
    const core::DataCivile d = core::dataDaNumero(core::caricaInt32(data));
    return (anno == 0 || d.anno == anno) && (mese == 0 || d.mese == mese);
}

void sbComponiData(int giorno, int mese, int anno, char* data) {
    char testo[16];
    std::snprintf(testo, sizeof testo, "%04d%02d%02d", anno, mese, giorno);
    core::salvaInt32(data, core::numeroGiornoDaTesto(testo));
}

int fnDataCompresa(const char* data, const char* dal, const char* al) {
    const int32_t d = core::caricaInt32(data);
    return core::caricaInt32(dal) <= d && core::caricaInt32(al) >= d;
}

}  // namespace kal::filing
