// Qt's own dialogs (file, print, page setup, colour, the message boxes'
// buttons) in Japanese, whatever the user's locale: Qt's Japanese
// catalogue, the few texts that catalogue lacks, and Japan's locale for
// the dates and numbers they show.
#pragma once

#include <QTranslator>
#include <memory>

// The texts of Qt's dialogs that Qt's Japanese catalogue lacks, under the
// contexts Qt asks for them with; every other text it leaves alone.
class QtJapaneseSupplement : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }
};

// Qt's catalogue and the supplement, installed into the running
// application for as long as this object lives, and Japan's locale as the
// default one.
class QtJapanese {
 public:
  QtJapanese();
  ~QtJapanese();
  QtJapanese(const QtJapanese&) = delete;
  QtJapanese& operator=(const QtJapanese&) = delete;

  bool HasQtCatalogue() const { return qt_ != nullptr; }

 private:
  std::unique_ptr<QTranslator> qt_;  // null when the distribution's catalogue is missing
  QtJapaneseSupplement supplement_;
};
