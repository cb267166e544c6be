// A small static server for the page, on 127.0.0.1 only: the right types for wasm and the
// manifest, gzip where the browser takes it, and validators (ETag) so that the service worker's
// copy of a file the page has just fetched costs a 304, not a second download. Used by
// run-web.sh, the browser tests and the benchmark, which counts the bytes it sends.
//
//   node web/serve.mjs [--dir build/web] [--port 8015]    (port 0: any free port)
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import { Transform } from 'node:stream';
import { createGzip } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// Serves `dir` until close(); resolves to { server, url, sent } once listening: sent.bytes counts
// the bodies sent so far (after compression), sent.requests the answers, sent.whole[path] the
// times each file went whole (not a 304).
export function serve(dir, port = 0) {
  const root = path.resolve(dir);
  const sent = { bytes: 0, requests: 0, whole: {} };
  const counted = () => new Transform({
    transform(chunk, _enc, done) { sent.bytes += chunk.length; done(null, chunk); },
  });
  const server = createServer(async (req, res) => {
    sent.requests++;
    try {
      const url = new URL(req.url, 'http://127.0.0.1');
      let rel = decodeURIComponent(url.pathname);
      if (rel === '/') rel = '/orvel.html';
      const file = path.join(root, path.normalize(rel));
      if (!file.startsWith(root + path.sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      const stat = await fs.stat(file);
      if (!stat.isFile()) throw Object.assign(new Error('not a file'), { code: 'ENOENT' });
      const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',  // always asked again, answered by a 304 while unchanged
        ETag: etag,
      };
      if (req.headers['if-none-match'] === etag) {
        res.writeHead(304, headers);
        res.end();
        return;
      }
      if (req.method === 'HEAD') {
        res.writeHead(200, { ...headers, 'Content-Length': stat.size });
        res.end();
        return;
      }
      sent.whole[rel] = (sent.whole[rel] || 0) + 1;
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' });
        createReadStream(file).pipe(createGzip({ level: 6 })).pipe(counted()).pipe(res);
      } else {
        res.writeHead(200, { ...headers, 'Content-Length': stat.size });
        createReadStream(file).pipe(counted()).pipe(res);
      }
    } catch (err) {
      res.writeHead(err.code === 'ENOENT' || err.code === 'ENOTDIR' ? 404 : 500, { 'Content-Type': 'text/plain' });
      res.end(err.code === 'ENOENT' || err.code === 'ENOTDIR' ? 'not found\n' : 'error\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, sent, url: `http://127.0.0.1:${server.address().port}/orvel.html` });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const opt = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const { url } = await serve(opt('--dir', 'build/web'), Number(opt('--port', '8015')));
  console.log(`Orvel is served at ${url}  (Ctrl+C stops)`);
}
