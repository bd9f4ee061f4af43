// Named cancellation tokens. Asking for a name again cancels its previous token.
#pragma once

#include <map>
#include <memory>
#include <string>

class CancellationToken {
 public:
  explicit CancellationToken(std::weak_ptr<const void> source) : _source(std::move(source)) {}
  bool IsCancelled() const { return _source.expired(); }

 private:
  std::weak_ptr<const void> _source;
};

// Holds the live source of each name; dropping a source is what cancels its token.
class CancellationSources {
 public:
  CancellationToken Renew(const std::string& name) {
    return CancellationToken(_sources[name] = std::make_shared<char>());
  }
  bool Cancel(const std::string& name) { return _sources.erase(name); }
  void CancelAll() { _sources.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const void>> _sources;
};

namespace TaskCancellation {

CancellationToken New(const std::string& name);
// Work that ends calls this only while its own token stands; otherwise the name belongs to newer work.
void CancelTheToken(const std::string& name);
void CancelAll();

}  // namespace TaskCancellation
